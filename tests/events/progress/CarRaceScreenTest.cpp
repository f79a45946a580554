/*
 * Opens the race's screens on top of home and checks the lanes, buttons, tips and payment against
 * the CarRace record. A test sets the counts and the last shown counts first, then opens home,
 * then the screen, which drives the cars over the difference and afterwards marks the new counts
 * as shown. Waits in simulated seconds separate the phases, so the moment of a check matters as
 * much as its value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ItemManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "events/progress/race/CarRace.h"
#include "events/progress/race/LayerCarRace.h"
#include "support/ProgressFixture.h"
#include "support/TestDriver.h"

namespace {

class CarRaceScreenTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        store()->setDoubleForKey("car_race_endtime", static_cast<double>(getNowSecs() + 40000));
        // reset() draws a new chance for each racer, so the loop that zeroes the chances has to
        // come after it.
        CarRace::reset();
        CarRace::setShowedStart();
        // No racer moves by itself while the test looks.
        for (int i = 0; i < CarRace::kRacers; ++i) CarRace::set(CarRace::kChance + i, 0);
    }
    // Index 0 is the player and the rest are racers. Both vectors need kCars entries, since the
    // indexing is unchecked. A car whose two values are equal has nothing left to drive.
    void setRace(std::vector<int> counts, std::vector<int> shown) {
        for (int c = 0; c < CarRace::kCars; ++c) {
            CarRace::set(c, counts[c]);
            CarRace::set(CarRace::kShown + c, shown[c]);
        }
    }
    engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static bool red(engine::Color4B c) { return c.r > 200 && c.g < 120 && c.b < 100; }
};

TEST_F(CarRaceScreenTest, CarsDriveFromWhereTheyWereShownToTheirCounts) {
    setRace({3, 5, 2, 0, 1}, {0, 5, 2, 0, 1});
    openHome(kEnterFromOtherScene, 40);
    auto* race = open<LayerCarRace>(kLayerCarRace);
    ASSERT_NE(race, nullptr);
    // Three levels for the player: 0.9 s of driving with the buttons off.
    EXPECT_FALSE(race->closeButton()->isEnabled());
    seconds(1.0f);
    // Once the drive is over the screen has recorded the player's count as shown, so the same
    // three levels would not be driven again.
    EXPECT_EQ(CarRace::shown(0), 3);
    EXPECT_EQ(static_cast<int>(race->lane(0).car->getPositionX()), CarRace::getCarPosX(3));
    EXPECT_TRUE(race->closeButton()->isEnabled());
    EXPECT_EQ(race->lane(1).count->getString(), "5");
    seconds(1.0f);
    shoot("car_race");
    EXPECT_EQ(standInPixels(), 0);
    EXPECT_GT(count(100, 100, 1180, 640, red), 1000) << "the player's red car";
}

TEST_F(CarRaceScreenTest, ThePlayerArrivingSecondIsPaidOnce) {
    setRace({14, 16, 3, 0, 0}, {14, 16, 3, 0, 0});
    openHome(kEnterFromOtherScene, 40);
    CarRace::addWonLevel();  // racer 1 moves up to 17, the player arrives with 15
    // Taken after the won level but before the screen opens, so the difference measured below is
    // what the screen itself pays.
    const int lives = ItemManager::getCount(kItemWildCard);
    auto* race = open<LayerCarRace>(kLayerCarRace);
    ASSERT_NE(race, nullptr);
    seconds(2.5f);
    // The rewarded mark is already set at 2.5 s, while the item count is read only two seconds
    // later.
    EXPECT_EQ(CarRace::get(CarRace::kRewarded), 1);
    EXPECT_TRUE(race->lane(0).reward->isVisible());
    EXPECT_FALSE(race->lane(0).car->isVisible());
    // Places count from zero, so 1 is second place.
    EXPECT_EQ(race->lane(0).rewardBox->shownPlace(), 1);
    seconds(2.0f);
    EXPECT_EQ(ItemManager::getCount(kItemWildCard), lives + 1);
    // Opened again, nothing is paid twice.
    testdriver::tap(race->closeButton());
    seconds(0.5f);
    open<LayerCarRace>(kLayerCarRace);
    seconds(4.0f);
    EXPECT_EQ(ItemManager::getCount(kItemWildCard), lives + 1);
}

TEST_F(CarRaceScreenTest, RankMarksShowTheirTip) {
    setRace({6, 4, 2, 0, 0}, {6, 4, 2, 0, 0});
    openHome(kEnterFromOtherScene, 40);
    auto* race = open<LayerCarRace>(kLayerCarRace);
    ASSERT_NE(race, nullptr);
    seconds(1.2f);
    ASSERT_TRUE(race->lane(0).mark->isVisible());
    // Lane 3 has no levels yet, and a car at 0 gets no rank mark.
    EXPECT_FALSE(race->lane(3).mark->isVisible());
    testdriver::tap(race->lane(0).markButton);
    seconds(0.4f);
    // The tip's index is not the place: the leading car opens tip 2, and tip 0 stays hidden.
    EXPECT_TRUE(race->tip(2)->isVisible());
    EXPECT_FALSE(race->tip(0)->isVisible());
}

TEST_F(CarRaceScreenTest, TheStartOfADecidedRaceStartsTheNext) {
    // Three racers are at 15 or beyond, which decides the race while the player is still at 2.
    setRace({2, 17, 16, 15, 0}, {2, 17, 16, 15, 0});
    openHome(kEnterFromOtherScene, 40);
    auto* start = open<LayerCarRaceStart>(kLayerCarRaceStart);
    ASSERT_NE(start, nullptr);
    testdriver::tap(start->child(start->root(), {pool::panel_frame, pool::panel, pool::node_3060x}));
    seconds(0.5f);
    // Levels count again and racer 1 fell from 17 to 0, which together show a new race rather than
    // the old one reopened.
    EXPECT_TRUE(CarRace::canAddLevel());
    EXPECT_EQ(CarRace::count(1), 0);
    EXPECT_NE(find<LayerCarRace>(), nullptr);
}

}  // namespace
