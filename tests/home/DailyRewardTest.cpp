/*
 * Takes the daily reward from its day count to its pictures. Two stored values drive it, the day
 * of the last claim and that claim's index from 0 to 6; together with a fixed local date they
 * decide what is offered, whether today is claimed and which stage the plant shows. Tests set them
 * before the home or the layer is created. A claim is stored first, then the reward flies and is
 * credited, and last the layer closes and lets the next popup open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/HomeHooks.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "engine/platform/LocalTime.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "home/daily/LayerDailyReward.h"
#include "names/KeyNames.h"
#include "support/HomeScreenshot.h"

namespace {

class Daily : public HomeScreenshotTest {
protected:
    void SetUp() override {
        HomeScreenshotTest::SetUp();
        // The day count starts at 0: 31 + 28 + 10 makes March 10 the 69th day, hence 68. The cases
        // below use 67 as yesterday and 66 as a missed day.
        engine::LocalTime::setLocal(2026, 3, 10, 12, 0, 0);  // day of the year 68
        setIntValue(keys::daily_time_day, -1);
    }
    // Opens nothing: it finds the reward layer among the home's children and returns null once it
    // has closed.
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

// Yesterday's claim moves the index on by one, so 5 becomes 6, and 6 wraps to 0. A claim from
// today keeps its index and reads as claimed. A gap, no claim at all or an index out of range such
// as 99 starts again at 0.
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
    // Creating the layer is enough to use up this run's automatic showing; it need not be added to
    // a scene or claimed.
    LayerDailyReward::create();
    EXPECT_FALSE(LayerDailyReward::shouldAutoShow());
}

// The start-up walk: the daily reward first, its claim pays, then the next due popup opens.
TEST_F(Daily, StartUpOpensItFirstAndTheQueueGoesOnAfterTheClaim) {
    std::vector<HomePopup> opened;
    // Replaces the Sales popup with one that is due whenever asked and just records its opening,
    // so the order can be checked without a real popup.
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
    // At this point the claim is stored but the coins are still on their way; they are checked
    // three seconds later.
    EXPECT_TRUE(LayerDailyReward::isClaimedToday()) << "stored when the plant grows";
    EXPECT_FALSE(daily->closeButton->isVisible()) << "no way out while the reward flies";
    seconds(3.0f);
    EXPECT_EQ(ItemCoinsCount::count(), coins + 2000);
    seconds(1.5f);
    EXPECT_EQ(openDaily(), nullptr);
    // Equality with a list of one also proves that Sales did not open twice.
    EXPECT_EQ(opened, std::vector<HomePopup>{HomePopup::Sales});
}

TEST_F(Daily, TheSeventhDayPaysCoinsAndTwoItems) {
    setIntValue(keys::daily_time_day, 67);
    setIntValue(keys::daily_time_index, 5);
    const int coins = ItemCoinsCount::count();
    // The two item counts are added up, so the check holds however the two items are split between
    // them.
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

// The plant grows a stage a claimed day: the claim plays the growth once, then it rests at its new
// stage; a full-grown plant, reopened the same day, shows its pink flower over the board.
TEST_F(Daily, TheClaimGrowsThePlantWhichRestsAtItsNewStage) {
    setIntValue(keys::daily_time_day, 67);
    setIntValue(keys::daily_time_index, 5);
    openHome(kEnterFromStartUp, 10);
    seconds(1.0f);
    LayerDailyReward* daily = openDaily();
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(daily->plant(), nullptr);
    // Before a claim the stage is today's index plus one: yesterday's 5 makes today 6, so plant7.
    EXPECT_EQ(daily->plant()->getCurrentAnimationName(), "plant7");
    tap(daily->claimButton);
    seconds(2.3f);
    EXPECT_EQ(daily->plant()->getCurrentAnimationName(), "plant7_8");
    seconds(1.9f);
    EXPECT_EQ(daily->plant()->getCurrentAnimationName(), "plant8");
    // The growth plays once, but the resting stage has to loop or the plant would freeze after one
    // pass.
    EXPECT_TRUE(daily->plant()->getCurrent()->getLoop());
}

TEST_F(Daily, AGrownPlantShowsItsFlower) {
    const auto pink = [](engine::Color4B c) { return c.r > 225 && c.g > 110 && c.g < 175 && c.b > 150 && c.b < 205; };
    const struct {
        int index;     // today's claimed day
        bool flower;
    } cases[] = {{0, false}, {6, true}};
    for (const auto& c : cases) {
        // Day 68 is today, so the reward counts as claimed and the plant stands one stage further,
        // at index + 2: plant2 for index 0 and plant8 for index 6.
        setIntValue(keys::daily_time_day, 68);
        setIntValue(keys::daily_time_index, c.index);
        openHome(kEnterAfterLeavingLevel, 10);
        auto* daily = LayerDailyReward::create();
        ASSERT_NE(daily, nullptr);
        home->addChild(daily, 100);
        seconds(1.0f);
        ASSERT_NE(daily->plant(), nullptr);
        EXPECT_EQ(daily->plant()->getCurrentAnimationName(), "plant" + std::to_string(c.index + 2));
        shoot(c.flower ? "daily_reward_grown_plant" : "daily_reward_young_plant");
        EXPECT_EQ(standInPixels(), 0);
        // The position is relative to the plant's parent, so the parent converts it. World y runs
        // up and the picture's y runs down, hence 720 minus y.
        const engine::Vec2 base = daily->plant()->getParent()->convertToWorldSpace(daily->plant()->getPosition());
        const int x = static_cast<int>(base.x), y = 720 - static_cast<int>(base.y);
        // Looks 60 to 200 pixels above the plant's base and 90 to either side, cut off at the
        // picture's edges. A base at x 640, y 420 gives the box from (550, 220) to (730, 360).
        const int flower = count(std::max(0, x - 90), std::max(0, y - 200), std::min(1280, x + 90), std::max(0, y - 60), pink);
        if (c.flower) EXPECT_GT(flower, 2500) << "at " << x << "," << y;
        else EXPECT_LT(flower, 100) << "no flower on the first day";
    }
}

}  // namespace
