/*
 * Tests the race's rules without a screen: the stored record, the racers' chances, ranking,
 * catching up on missed minutes and the single reward. Car 0 is the player and the others are
 * racers, a car arrives at 15 levels, and three arrivals decide the race. The clock is set to a
 * fixed time, so last-update values can be compared to the second. Several tests write the record
 * or reset the engine to make sure that the state comes from the store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameClock.h"
#include "engine/platform/LocalTime.h"
#include "events/progress/race/CarRace.h"
#include "support/CoreFixture.h"

namespace {

class CarRaceTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Set before startRace(), which derives the end time and the last update from the current
        // time.
        engine::LocalTime::setLocal(2026, 6, 10, 12, 0, 0);
        startRace();
    }
    void startRace() {
        engine::resetEngine();
        store()->setDoubleForKey("car_race_endtime", static_cast<double>(getNowSecs() + 20000));
        CarRace::reset();
    }
    // The text is stored before the engine is reset, so the next CarRace call has to take its
    // values from this text.
    void setRecord(const std::string& text) {
        store()->setStringForKey("car_real_config", text);
        engine::resetEngine();
    }
    std::string record() { return store()->getStringForKey("car_real_config", "<none>"); }
    void setCounts(std::vector<int> counts) {
        for (int car = 0; car < CarRace::kCars; ++car) CarRace::set(car, counts[car]);
    }
};

TEST_F(CarRaceTest, TheRecordIsPaddedToEighteenFields) {
    struct PadCase {
        const char* stored;
        int player, chance, shown;
    };
    // The first five fields are the cars' counts, the next four the racers' chances, and then the
    // shown counts begin. In the ten-field text that gives player 4, first chance 90 and shown 2.
    // A lone 7 without a separator reads as 0, while 7*3 gives the player 7.
    const PadCase cases[] = {{"", 0, 0, 0}, {"7", 0, 0, 0}, {"7*3", 7, 0, 0}, {"4*1*2*3*4*90*50*40*20*2", 4, 90, 2},
                             {"4*x*2", 4, 0, 0}};
    for (const PadCase& c : cases) {
        setRecord(c.stored);
        // Setting a shown count saves the record, so the padded text can be read back. Eighteen
        // fields have 17 separators between them.
        CarRace::setShown(4, 0);
        const std::string text = record();
        EXPECT_EQ(std::count(text.begin(), text.end(), '*'), 17) << c.stored;
        EXPECT_EQ(CarRace::count(0), c.player) << c.stored;
        EXPECT_EQ(CarRace::get(CarRace::kChance), c.chance) << c.stored;
        EXPECT_EQ(CarRace::shown(0), c.shown) << c.stored;
    }
}

TEST_F(CarRaceTest, AStartDrawsOneChanceFromEachBand) {
    std::vector<int> bands;
    // Adding 5 and dividing by 30 numbers the bands: 24 gives 29 / 30 = 0, 35 gives 40 / 30 = 1,
    // 74 gives 79 / 30 = 2, and 100 gives 105 / 30 = 3. Sorting is needed because any racer may
    // get any band.
    for (int i = 0; i < CarRace::kRacers; ++i) bands.push_back((CarRace::get(CarRace::kChance + i) + 5) / 30);
    std::sort(bands.begin(), bands.end());
    // 15..24, 35..44, 65..74 and 95..100.
    EXPECT_EQ(bands, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(CarRace::get(CarRace::kLastUpdate), getNowSecs());
}

TEST_F(CarRaceTest, ArrivalsRaiseTheEarlierOnes) {
    setCounts({14, 15, 3, 0, 0});
    CarRace::addWonLevel();
    // The player's 15 would tie with the racer who was there first, and ties favour the player.
    // Raising the racer to 16 keeps the order of arrival.
    EXPECT_EQ(CarRace::count(1), 16);
    EXPECT_EQ(CarRace::count(0), 15);
    // The list holds car indexes from first to last place, so racer 1 leads and the player
    // follows. The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ((CarRace::getRanks()), (std::array<int, 5>{1, 0, 2, 3, 4}));
    EXPECT_EQ(CarRace::getPlayerRank(), 1);
}

TEST_F(CarRaceTest, TiesPutThePlayerFirst) {
    setCounts({4, 4, 6, 4, 1});
    // Cars 0, 1 and 3 tie at 4 and keep their index order behind car 2, which puts the player
    // ahead of the tied racers.
    EXPECT_EQ((CarRace::getRanks()), (std::array<int, 5>{2, 0, 1, 3, 4}));
    setCounts({0, 4, 6, 4, 1});
    // The racers are ahead here, so a rank of 0 means first place only when the player has won a
    // level.
    EXPECT_EQ(CarRace::getPlayerRank(), 0);  // no won level yet
}

TEST_F(CarRaceTest, ADecidedRaceIsFrozen) {
    setCounts({3, 17, 16, 15, 2});
    EXPECT_FALSE(CarRace::canAddLevel());
    // An hour without an update would normally bring racer steps, so car 4 staying at 2 shows that
    // the decided race blocks them.
    CarRace::set(CarRace::kLastUpdate, getNowSecs() - 3600);
    CarRace::addWonLevel();
    CarRace::updateRacers();
    EXPECT_EQ(CarRace::count(0), 3);
    EXPECT_EQ(CarRace::count(4), 2);
}

TEST_F(CarRaceTest, MissedMinutesArePlayedBoundedByTheDay) {
    // A sure racer makes one step a minute, until the race is decided.
    for (int i = 0; i < CarRace::kRacers; ++i) CarRace::set(CarRace::kChance + i, i == 0 ? 100 : 0);
    // Five and a half minutes give the sure racer five steps. The remaining 30 s stay in the last
    // update and count towards the next step.
    CarRace::set(CarRace::kLastUpdate, getNowSecs() - 5 * 60 - 30);
    CarRace::updateRacers();
    EXPECT_EQ(CarRace::count(1), 5);
    EXPECT_EQ(CarRace::get(CarRace::kLastUpdate), getNowSecs() - 30);  // the part-minute is kept
    // Years away (or a damaged time) play at most one race's minutes.
    CarRace::set(CarRace::kLastUpdate, 1);
    CarRace::updateRacers();
    // From 5 the racer goes on to 15 and stops there, however long the gap was.
    EXPECT_EQ(CarRace::count(1), 15);
    EXPECT_EQ(CarRace::count(2), 0);
}

TEST_F(CarRaceTest, OneRewardForAPlacedPlayer) {
    setCounts({16, 15, 17, 0, 0});
    EXPECT_FALSE(CarRace::canRewardUser());  // not shown at the finish yet
    // The player's count is 16, but the reward opens only when the shown count has reached the
    // finish too.
    CarRace::setShown(0, 16);
    ASSERT_TRUE(CarRace::canRewardUser());
    const std::vector<Item> reward = CarRace::takeReward();
    ASSERT_EQ(reward.size(), 5u);  // second place
    EXPECT_EQ(reward[0].kind, 13);
    EXPECT_EQ(reward[0].count, 30);
    EXPECT_TRUE(CarRace::takeReward().empty());
    // The refusal must survive an engine reset, so the mark of a paid reward has to be part of the
    // stored record.
    engine::resetEngine();
    EXPECT_FALSE(CarRace::canRewardUser());
}

TEST_F(CarRaceTest, AutoShowAfterFourUnseenSteps) {
    // What counts is the player's count minus the shown count: 3 - 0 is too few, 4 - 0 is enough,
    // and 4 - 4 after showing is none.
    setCounts({3, 0, 0, 0, 0});
    EXPECT_FALSE(CarRace::shouldAutoShow());
    setCounts({4, 0, 0, 0, 0});
    EXPECT_TRUE(CarRace::shouldAutoShow());
    CarRace::setShown(0, 4);
    EXPECT_FALSE(CarRace::shouldAutoShow());
    EXPECT_TRUE(CarRace::canShowStart());
    CarRace::setShowedStart();
    EXPECT_FALSE(CarRace::canShowStart());
}

TEST_F(CarRaceTest, AWonLevelAfterTheDayMovesNothing) {
    // The race ends 20000 s after noon on the 10th, so noon on the 12th is well past its end and
    // the level is not counted.
    engine::LocalTime::setLocal(2026, 6, 12, 12, 0, 0);
    CarRace::addWonLevel();
    EXPECT_EQ(CarRace::count(0), 0);
}

}  // namespace
