#include <gtest/gtest.h>

#include <vector>

#include "core/HomeHooks.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "engine/platform/LocalTime.h"
#include "engine/ui/Button.h"
#include "home/daily/LayerDailyReward.h"
#include "names/KeyNames.h"
#include "support/HomeScreenshot.h"

namespace {

class Daily : public HomeScreenshotTest {
protected:
    void SetUp() override {
        HomeScreenshotTest::SetUp();
        engine::LocalTime::setLocal(2026, 3, 10, 12, 0, 0);  // day of the year 68
        setIntValue(keys::daily_time_day, -1);
    }
    LayerDailyReward* openDaily() {
        for (engine::Node* n : home->getChildren())
            if (auto* daily = dynamic_cast<LayerDailyReward*>(n)) return daily;
        return nullptr;
    }
};

struct DayCase {
    int storedDay, storedIndex;
    int index;  // offered today
    bool claimed;
};

class DayIndex : public Daily, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayIndex, FollowsConsecutiveDaysOfTheYear) {
    const DayCase& c = GetParam();
    setIntValue(keys::daily_time_day, c.storedDay);
    setIntValue(keys::daily_time_index, c.storedIndex);
    EXPECT_EQ(LayerDailyReward::getDayIndex(), c.index);
    EXPECT_EQ(LayerDailyReward::isClaimedToday(), c.claimed);
}

INSTANTIATE_TEST_SUITE_P(Cases, DayIndex,
                         ::testing::Values(DayCase{-1, -1, 0, false}, DayCase{67, 0, 1, false},
                                           DayCase{67, 5, 6, false}, DayCase{67, 6, 0, false},
                                           DayCase{68, 3, 3, true}, DayCase{66, 4, 0, false},
                                           DayCase{67, 99, 0, false}));

TEST_F(Daily, NeverOpensByItselfAtLevelFourOrTwiceInARun) {
    setCurrentLevel(4);
    EXPECT_FALSE(LayerDailyReward::shouldAutoShow());
    setCurrentLevel(5);
    EXPECT_TRUE(LayerDailyReward::shouldAutoShow());
    LayerDailyReward::create();
    EXPECT_FALSE(LayerDailyReward::shouldAutoShow());
}

// The start-up walk: the daily reward first, its claim pays, then the next due popup opens.
TEST_F(Daily, StartUpOpensItFirstAndTheQueueGoesOnAfterTheClaim) {
    std::vector<HomePopup> opened;
    homeHooks().popups[static_cast<int>(HomePopup::Sales)] = {
        [] { return true; }, [&opened](engine::Node*) { opened.push_back(HomePopup::Sales); }};
    const int coins = ItemCoinsCount::count();
    openHome(kEnterFromStartUp, 10);
    seconds(1.0f);
    LayerDailyReward* daily = openDaily();
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(opened.empty());
    ASSERT_NE(daily->claimButton, nullptr);
    EXPECT_FALSE(daily->closeButton->isVisible()) << "nothing to close before the claim";
    tap(daily->claimButton);
    seconds(2.5f);
    EXPECT_TRUE(LayerDailyReward::isClaimedToday()) << "stored when the plant grows";
    EXPECT_FALSE(daily->closeButton->isVisible()) << "no way out while the reward flies";
    seconds(3.0f);
    EXPECT_EQ(ItemCoinsCount::count(), coins + 2000);
    seconds(1.5f);
    EXPECT_EQ(openDaily(), nullptr);
    EXPECT_EQ(opened, std::vector<HomePopup>{HomePopup::Sales});
}

TEST_F(Daily, TheSeventhDayPaysCoinsAndTwoItems) {
    setIntValue(keys::daily_time_day, 67);
    setIntValue(keys::daily_time_index, 5);
    const int coins = ItemCoinsCount::count();
    const int items = ItemManager::getCount(3) + ItemManager::getCount(4);
    openHome(kEnterFromStartUp, 10);
    seconds(1.0f);
    tap(openDaily()->claimButton);
    seconds(9.0f);
    EXPECT_EQ(ItemCoinsCount::count(), coins + 5000);
    EXPECT_EQ(ItemManager::getCount(3) + ItemManager::getCount(4), items + 2);
}

TEST_F(Daily, ItsScreenShowsTheBoardThePlantAndNoMissingPicture) {
    openHome(kEnterFromStartUp, 10);
    seconds(1.5f);
    ASSERT_NE(openDaily(), nullptr);
    shoot("daily_reward");
    EXPECT_EQ(standInPixels(), 0);
    // The red title ribbon at the top, the wooden frame round the board.
    EXPECT_GT(count(480, 60, 800, 130, [](engine::Color4B c) { return c.r > 190 && c.g < 110 && c.b < 90; }), 3000);
    EXPECT_GT(count(140, 90, 1140, 110, [](engine::Color4B c) { return c.r > 120 && c.r > c.b + 40; }), 5000);
}

}  // namespace
