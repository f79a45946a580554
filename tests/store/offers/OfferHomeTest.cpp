#include <gtest/gtest.h>
#include "core/ui/PopupArbiter.h"

#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "core/Notices.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/LocalTime.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "core/StringPool.h"
#include "store/deals/LayerWonderDeals.h"
#include "store/deals/WonderDeals.h"
#include "store/deals/WonderDealsIcon.h"
#include "store/flower/FlowerSale.h"
#include "store/flower/FlowerSaleIcon.h"
#include "store/flower/LayerFlowerSale.h"
#include "support/CalendarFixture.h"
#include "support/HomeScreenshot.h"

namespace {

class OfferHomeTest : public HomeScreenshotTest {
protected:
    void SetUp() override {
        HomeScreenshotTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        setIntValue(keys::daily_time_day, getDayOfYear());
        holdOtherEvents({kActivityWonderDeals, kActivityFlowerSale});
    }
    template <class T>
    T* find(const std::string& name) const {
        return dynamic_cast<T*>(home->getChildByName(name));
    }
};

// The calendar starts both sales when the home scene is built; their icons count down in the
// left column and open them; the queue opens the wonder deals, and its close lets the queue go on.
TEST_F(OfferHomeTest, TheCalendarStartsBothSalesWhoseIconsAndQueueOpenThem) {
    openHome(kEnterAfterWin, 32);
    EXPECT_EQ(WonderDeals::getLeftTime(), WonderDeals::kWindow);
    EXPECT_EQ(FlowerSale::getLeftTime(), FlowerSale::kWindow);
    EXPECT_TRUE(home->iconPlace(HomeIcon::WonderDeals)->isVisible());
    EXPECT_TRUE(home->iconPlace(HomeIcon::FlowerSale)->isVisible());
    EXPECT_TRUE(home->iconPlace(HomeIcon::FreeCoins)->isVisible());
    EXPECT_FALSE(FlowerSale::shouldAutoShow()) << "a new flower sale waits for 23 hours left";
    seconds(3.0f);
    auto* deals = find<LayerWonderDeals>(LayerWonderDeals::nodeName());
    ASSERT_NE(deals, nullptr) << "the queue opened the wonder deals";
    EXPECT_FALSE(WonderDeals::shouldAutoShow());
    int posted = 0;
    observeNotice(this, notice::check_show_layer, [&] { ++posted; });
    frames(60);
    tap(deals->closeButton());
    seconds(0.5f);
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(find<LayerWonderDeals>(LayerWonderDeals::nodeName()), nullptr);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // Drawn for a look: the three icons with their countdowns, once what the queue opened next
    // (the sale) has gone.
    for (int i = 0; i < 3; ++i) {
        if (engine::Node* shown = ui::PopupArbiter::of(home)->showing()) shown->removeFromParent();
        seconds(0.5f);
    }
    shoot("home_offers");
    EXPECT_EQ(standInPixels(), 0);

    tap(find<FlowerSaleIcon>("FlowerSaleIcon")->button());
    frames(2);
    EXPECT_NE(find<LayerFlowerSale>(LayerFlowerSale::nodeName()), nullptr);
    home->removeChildByName(LayerFlowerSale::nodeName());
    frames(1);
    tap(find<WonderDealsIcon>("WonderDealsIcon")->button());
    frames(2);
    EXPECT_NE(find<LayerWonderDeals>(LayerWonderDeals::nodeName()), nullptr);
}

// An hour later the queue offers the flower sale once; the icons hide when the sales end.
TEST_F(OfferHomeTest, TheFlowerSaleIsOfferedAtTwentyThreeHoursLeftAndTheIconsHideAtTheEnd) {
    openHome(kEnterFromOtherScene, 31);
    ASSERT_EQ(FlowerSale::getLeftTime(), FlowerSale::kWindow);
    engine::LocalTime::advance(3600);
    EXPECT_TRUE(FlowerSale::shouldAutoShow());
    openHome(kEnterFromOtherScene, 31);
    seconds(3.0f);
    EXPECT_NE(find<LayerFlowerSale>(LayerFlowerSale::nodeName()), nullptr);
    EXPECT_FALSE(FlowerSale::shouldAutoShow());
    engine::LocalTime::advance(FlowerSale::kWindow);
    seconds(1.1f);
    EXPECT_FALSE(home->iconPlace(HomeIcon::FlowerSale)->isVisible());
    EXPECT_TRUE(home->iconPlace(HomeIcon::WonderDeals)->isVisible());
    engine::LocalTime::advance(WonderDeals::kWindow);
    seconds(1.1f);
    EXPECT_FALSE(home->iconPlace(HomeIcon::WonderDeals)->isVisible());
}

}  // namespace
