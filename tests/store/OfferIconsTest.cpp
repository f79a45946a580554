#include <gtest/gtest.h>

#include "core/GameClock.h"
#include "core/HomeHooks.h"
#include "core/KeyValue.h"
#include "names/KeyNames.h"
#include "core/StringPool.h"
#include "engine/platform/LocalTime.h"
#include "store/magical/LayerMagicalSale.h"
#include "store/magical/MagicalSale.h"
#include "store/magical/MagicalSaleIcon.h"
#include "store/wheel/LayerSaleTreasureWheel.h"
#include "store/wheel/TreasureWheel.h"
#include "store/wheel/TreasureWheelIcon.h"
#include "support/CalendarFixture.h"
#include "support/HomeScreenshot.h"

namespace {

class OfferIconsTest : public HomeScreenshotTest {
protected:
    void SetUp() override {
        HomeScreenshotTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        // No popup over the home: its dim layer would take the taps on the icons.
        homeHooks().popups = {};
    }
    void run(bool wheel, bool magical) {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        // The calendar's start writes both the cached end and the stored one.
        TreasureWheel::setEndTime(wheel ? getNowSecs() + 5000 : 0);
        MagicalSale::setEndTime(magical ? getNowSecs() + 90000 : 0);
        store->setDoubleForKey("treasure_wheel_endtime", wheel ? getNowSecs() + 5000.0 : 0.0);
        store->setDoubleForKey("magical_sale_endtime", magical ? getNowSecs() + 90000.0 : 0.0);
        // Run counts far above the others: the calendar starts no sale by itself.
        setIntValue(keys::treasure_wheel_canshow, 1);
        holdOtherEvents({});
    }
};

// Each icon shows while its sale runs, with the sale's countdown, and opens its layer.
TEST_F(OfferIconsTest, IconsShowWhileTheirSaleRunsAndOpenIt) {
    // A first visit takes the popups that are due (the sales rotation's offer) out of the way.
    run(false, false);
    openHome(kEnterFromOtherScene, 40);
    seconds(1.5f);
    const std::pair<bool, bool> cases[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + std::to_string(c.second));
        run(c.first, c.second);
        openHome(kEnterFromOtherScene, 40);
        seconds(1.5f);
        EXPECT_EQ(home->iconPlace(HomeIcon::TreasureWheel)->isVisible(), c.first);
        EXPECT_EQ(home->iconPlace(HomeIcon::MagicalSale)->isVisible(), c.second);
        auto* wheelIcon = dynamic_cast<TreasureWheelIcon*>(home->getChildByName("TreasureWheelIcon"));
        auto* magicalIcon = dynamic_cast<MagicalSaleIcon*>(home->getChildByName("MagicalSaleIcon"));
        ASSERT_NE(wheelIcon, nullptr);
        ASSERT_NE(magicalIcon, nullptr);
        if (c.first && c.second) {
            shoot("offer_icons");
            EXPECT_EQ(standInPixels(), 0);
        }
        if (c.first) {
            EXPECT_EQ(textChild(poolChild(wheelIcon->button(), pool::countdown_b))->getString(), "01:23:20");
            testdriver::tap(wheelIcon->button());
            frames(2);
            EXPECT_NE(home->getChildByName(LayerSaleTreasureWheel::nodeName()), nullptr);
            home->removeChildByName(LayerSaleTreasureWheel::nodeName());
        }
        if (c.second) {
            EXPECT_EQ(textChild(poolChild(magicalIcon->button(), pool::countdown_b))->getString(), "1d 01:00:00");
            testdriver::tap(magicalIcon->button());
            frames(2);
            EXPECT_NE(home->getChildByName(LayerMagicalSale::nodeName()), nullptr);
        }
    }
}

}  // namespace
