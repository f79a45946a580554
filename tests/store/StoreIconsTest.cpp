/*
 * Builds the home scene and checks when the sales and piggy bank icons show, hide and open their
 * offers. The icons take their state from the level, the stored keys and the local clock, so a
 * test sets these up before or through openHome. It then steps frames to let the countdowns run
 * and taps the icon's own button, looking for the opened layer by its node name.
 */
#include <gtest/gtest.h>

#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "engine/storage/UserDefault.h"
#include "engine/platform/LocalTime.h"
#include "names/KeyNames.h"
#include "store/piggy/LayerPiggyBank.h"
#include "store/piggy/PiggyBank.h"
#include "store/piggy/PiggyBankIcon.h"
#include "store/sales/LayerSalesOffer.h"
#include "store/sales/SalesIcon.h"
#include "store/sales/SalesManager.h"
#include "support/HomeFixture.h"

namespace {

class StoreIconsTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        // The queue stays out of the way: only the icons open the offers here.
        homeHooks().popups = {};
    }
    // Null when the home has no child of that name or the child is of another type, so assert
    // before use.
    template <class T>
    T* icon(const char* name) {
        return dynamic_cast<T*>(home->getChildByName(name));
    }
};

// Building the home scene at level 19 starts the first sale; its icon counts it down, shows the
// caption of its type and opens it when touched.
TEST_F(StoreIconsTest, TheSalesIconStartsTheSaleAndOpensIt) {
    openHome(kEnterFromOtherScene, 19);
    auto* sales = icon<SalesIcon>("SalesIcon");
    ASSERT_NE(sales, nullptr);
    EXPECT_EQ(SalesManager::getLeftTime(), 1800);
    EXPECT_TRUE(home->iconPlace(HomeIcon::Sales)->isVisible());
    seconds(1.5f);
    testdriver::tap(sales->button());
    frames(2);
    EXPECT_NE(home->getChildByName(LayerSalesOffer::nodeName(0)), nullptr);
    EXPECT_TRUE(SalesManager::shouldAutoShow()) << "a touch is not the queue's showing";
    // The sale runs 1800 s, so this puts the clock exactly on its end; the frames stepped next let
    // the icon notice.
    engine::LocalTime::advance(1800);
    seconds(1.1f);
    EXPECT_FALSE(home->iconPlace(HomeIcon::Sales)->isVisible());
}

TEST_F(StoreIconsTest, CaptionsFollowTheSalesType) {
    const int expected[] = {3, 1, 1, 0, 2};
    for (int t = 0; t < 5; ++t) EXPECT_EQ(SalesIcon::captionOf(t), expected[t]);
    EXPECT_EQ(SalesIcon::captionOf(9), 0);
}

struct PiggyIconCase {
    int level;
    bool bought;
    int left;
    bool visible;
    bool badge;
};

// The badge marks the last day: 86399 s left shows it, 200000 s does not.
TEST_F(StoreIconsTest, ThePiggyIconShowsWhileTheCycleRunsUnbought) {
    const PiggyIconCase cases[] = {
        {24, false, 0, false, false},
        {30, false, 200000, true, false},
        {30, false, 86399, true, true},
        {30, true, 200000, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        setCurrentLevel(c.level);
        if (c.left > 0)
            engine::UserDefault::getInstance()->setDoubleForKey("piggy_endtime", getNowSecs() + double(c.left));
        setIntValue(keys::piggy_buy, c.bought ? 1 : 0);
        openHome(kEnterFromOtherScene, c.level);
        auto* piggy = icon<PiggyBankIcon>("PiggyBankIcon");
        ASSERT_NE(piggy, nullptr);
        EXPECT_EQ(home->iconPlace(HomeIcon::PiggyBank)->isVisible(), c.visible);
        if (c.visible) { EXPECT_EQ(piggy->lastDayBadge()->isVisible(), c.badge); }
    }
    seconds(1.0f);
    // The last case left the bank bought with 200000 s to run, so clearing the purchase is enough
    // to bring the icon back.
    setIntValue(keys::piggy_buy, 0);
    openHome(kEnterFromOtherScene, 30);
    seconds(1.5f);
    testdriver::tap(icon<PiggyBankIcon>("PiggyBankIcon")->button());
    frames(2);
    EXPECT_NE(home->getChildByName(LayerPiggyBank::nodeName()), nullptr);
}

}  // namespace
