/*
 * Runs the journey's rules without a board on screen: the static functions are called directly and
 * their results compared with worked numbers. The journey's slots live in one star-separated
 * string in the user store, so a test can prepare a state as text, change it through the setters
 * and read it back after a simulated restart. The end of the event sits under a key of its own.
 * The clock is set by hand, and the random source is reseeded where the draws themselves are
 * examined, so that time left and drawn results can be checked exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/LocalTime.h"
#include "engine/storage/UserDefault.h"
#include "events/board/BoardSetUp.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "support/CoreFixture.h"

namespace {

using AJ = AsiaJourney;

class AsiaJourneyModelTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Time left is compared to the exact second, so the tests start from a set moment and move
        // it only through advance.
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        board::installBoardEvents();
    }
    // Writing the store is not enough on its own: loadConfig makes the running model take the text
    // over without a restart.
    void setRecord(const std::string& text) {
        store()->setStringForKey("asiajourney_config", text);
        AJ::loadConfig();
    }
    std::string stored() { return store()->getStringForKey("asiajourney_config", ""); }
    // A new run of the program on the same store.
    void restart() {
        // The clock goes back to the same noon after the engine reset. An end time computed before
        // the restart therefore still lies the same number of seconds ahead, but time advanced
        // earlier in a test is lost.
        engine::resetEngine();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        board::installBoardEvents();
    }
    // Joins n zeros with stars and puts none at either end: zeros(3) is "0*0*0". Slot i therefore
    // sits at character 2 * i, which lets a test overwrite a single digit in place.
    static std::string zeros(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += (i ? "*" : "") + std::string("0");
        return s;
    }
};

struct RecordCase {
    const char* name;
    std::string text;
    size_t size;
    int slot1;
    int slot4;
};

TEST_F(AsiaJourneyModelTest, TheRecordLoadsPaddedShortAndKeepsExtraFields) {
    // 32 slots plus two more fields make the 34 that the last case expects. Character 2 is the
    // digit of slot 1, as character 1 is the first star.
    std::string extra = zeros(32) + "*77*88";
    extra[2] = '9';  // slot 1
    // Pieces count from slot 0, so "3*4" puts 4 in slot 1. A damaged piece keeps its place: in
    // "x*7*y*z*12" the 12 still lands in slot 4. A short record is filled up to 32 slots.
    const std::vector<RecordCase> cases = {
        {"missing", "", 32, 0, 0},
        {"one value without a star", "5", 32, 0, 0},
        {"two values padded", "3*4", 32, 4, 0},
        {"damaged pieces read as 0", "x*7*y*z*12", 32, 7, 12},
        {"overflow reads as the nearest int", "1*99999999999", 32, 2147483647, 0},
        {"extra fields kept", extra, 34, 9, 0},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        setRecord(c.text);
        EXPECT_EQ(AJ::configs().size(), c.size);
        EXPECT_EQ(AJ::config(1), c.slot1);
        EXPECT_EQ(AJ::config(4), c.slot4);
    }
    // Extra fields are written back with the next save.
    setRecord(extra);
    AJ::addTicket(1);
    EXPECT_EQ(stored().substr(stored().size() - 6), "*77*88");
    // Every setter saves: a new run of the program reads it back.
    AJ::setPlayerCell(42);
    // No save is called between the setter and the restart, so reading 42 afterwards proves that
    // setPlayerCell stored it itself.
    restart();
    EXPECT_EQ(AJ::getPlayerCell(), 42);
}

TEST_F(AsiaJourneyModelTest, ResetKeepsTutorialBoostsAndFlagsAndGivesTwoDice) {
    // The values differ from what a reset sets, so kept and cleared slots can be told apart: 4,
    // 11111, 22222 and the two 1s must come back, while the building levels of 60, the 5000 coins
    // and the last 777 must not.
    setRecord("5*0*3*4*100*11111*22222*60*60*60*60*60*60*60*90*5000*0*0*0*0*3*0*0*0*0*0*0*0*0*1*1*777");
    AJ::reset();
    EXPECT_EQ(AJ::ticket(), 0);
    EXPECT_EQ(AJ::dice(), 2);
    EXPECT_EQ(AJ::config(AJ::kFace), 7);
    EXPECT_EQ(AJ::getGuideStep(), 4);
    EXPECT_EQ(AJ::config(AJ::kExtraCoinsEnd), 11111);
    EXPECT_EQ(AJ::config(AJ::kSuperDiceEnd), 22222);
    EXPECT_EQ(AJ::getBuildGuideFlag(), 1);
    EXPECT_EQ(AJ::getBalloonGuideFlag(), 1);
    EXPECT_EQ(AJ::getPlayerCell(), 0);
    EXPECT_EQ(AJ::getBuildingLevel(7), 0);
    EXPECT_EQ(AJ::getEventCoins(), 0);
    EXPECT_EQ(AJ::getTasksDone(), 0);
    EXPECT_EQ(AJ::config(AJ::kShowTime), 0);
    EXPECT_EQ(AJ::getTaskLeftTime(), AJ::kTaskTime);
}

TEST_F(AsiaJourneyModelTest, TicketsAndDiceCountAndConvertAtTheBoard) {
    AJ::reset();
    // The reset leaves two dice, and taking five stops at 0 instead of going to -3.
    AJ::addDice(-5);
    EXPECT_EQ(AJ::dice(), 0);
    AJ::addTicket(25);
    // 24 of the 25 tickets are worth six dice and one is left over. usableDice reports this before
    // anything is converted; convertTickets then moves it into the stored counts.
    EXPECT_EQ(AJ::usableDice(), 6);
    AJ::convertTickets();
    EXPECT_EQ(AJ::dice(), 6);
    EXPECT_EQ(AJ::ticket(), 1);
    AJ::addTicket(-9);
    EXPECT_EQ(AJ::ticket(), 0);
    // A reward of Asia dice lands in the journey's count.
    ItemManager::addCount(kItemAsiaDice, 4);
    EXPECT_EQ(AJ::dice(), 10);
}

// Both ends belong to the range.
struct TargetRange {
    int low, high;
};

TEST_F(AsiaJourneyModelTest, TaskDrawsGiveEveryKindATargetInItsRange) {
    // Indexed by the task kind. The range from 11000 to 16000 is the coin task's, whose target
    // must also be a whole thousand, which leaves six possible targets.
    const TargetRange ranges[5] = {{30, 49}, {10, 19}, {80, 109}, {11000, 16000}, {2, 5}};
    bool seen[5] = {};
    // Reseeding before each draw makes a failing seed repeatable. The 200 seeds have to bring up
    // all five kinds, or the check of seen fails.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        engine::RandomSource::get().reseed(seed);
        AJ::drawTask();
        const int kind = AJ::getTaskType();
        ASSERT_GE(kind, 0);
        ASSERT_LT(kind, 5);
        seen[kind] = true;
        EXPECT_GE(AJ::getTaskTarget(), ranges[kind].low);
        EXPECT_LE(AJ::getTaskTarget(), ranges[kind].high);
        if (kind == AJ::kTaskCoins) { EXPECT_EQ(AJ::getTaskTarget() % 1000, 0); }
        EXPECT_EQ(AJ::getTaskProgress(), 0);
        EXPECT_EQ(AJ::getTaskLeftTime(), AJ::kTaskTime);
    }
    for (bool s : seen) EXPECT_TRUE(s);
}

// Draws tasks until one of the kind comes up.
void drawTaskOf(int kind) {
    // The test for seed 1 forces at least one draw even when the current task already has the
    // wanted kind, so the caller gets a freshly drawn task with no progress. There is no upper
    // limit: a kind that is never drawn would keep the loop running.
    for (uint64_t seed = 1; AJ::getTaskType() != kind || seed == 1; ++seed) {
        engine::RandomSource::get().reseed(seed);
        AJ::drawTask();
    }
}

TEST_F(AsiaJourneyModelTest, TaskProgressCountsOnlyItsKindAndShowsAtMostTheTarget) {
    drawTaskOf(AJ::kTaskCoins);
    const int target = AJ::getTaskTarget();
    // Progress of another kind is dropped, so steps leave a coin task at 0.
    AJ::addTaskProgress(AJ::kTaskSteps, 5);
    EXPECT_EQ(AJ::config(AJ::kTaskProgress), 0);
    // With a target of 12000 the progress starts at 11500, and 2000 more stores 13500 while
    // getTaskProgress shows 12000. The next single coin is added to the shown 12000, not to the
    // stored 13500, and gives 12001.
    AJ::setTaskProgress(target - 500);
    AJ::addTaskProgress(AJ::kTaskCoins, 2000);
    EXPECT_EQ(AJ::config(AJ::kTaskProgress), target + 1500);
    EXPECT_EQ(AJ::getTaskProgress(), target);
    // A second payout starts from the capped progress.
    AJ::addTaskProgress(AJ::kTaskCoins, 1);
    EXPECT_EQ(AJ::config(AJ::kTaskProgress), target + 1);
    // A stored target of 0 is read as 2, so a task does not get a zero target from an empty slot.
    AJ::setConfig(AJ::kTaskTarget, 0);
    EXPECT_EQ(AJ::getTaskTarget(), 2);
}

TEST_F(AsiaJourneyModelTest, AClaimCountsTheTaskAndDrawsTheNextAtOnceSoItPaysOnce) {
    AJ::reset();
    const int dice = AJ::dice();
    const int cards = ItemManager::getCount(kItemFiveMoreCards);
    // Reaching the target exactly is enough for a claim. The first one pays two items: three dice
    // and one card.
    AJ::setTaskProgress(AJ::getTaskTarget());
    const std::vector<Item> paid = AJ::claimTask();
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(AJ::dice(), dice + 3);
    EXPECT_EQ(ItemManager::getCount(kItemFiveMoreCards), cards + 1);
    EXPECT_EQ(AJ::getTasksDone(), 1);
    EXPECT_EQ(AJ::getTaskProgress(), 0);
    // A second tap during the flight finds the new, unfinished task.
    EXPECT_TRUE(AJ::claimTask().empty());
    EXPECT_EQ(AJ::dice(), dice + 3);
    // From the fourth task on only the dice.
    AJ::setTasksDone(3);
    AJ::setTaskProgress(AJ::getTaskTarget());
    EXPECT_EQ(AJ::claimTask().size(), 1u);
}

// Times are seconds relative to now; a negative leftBefore means that the boost has already ended.
struct BoostCase {
    const char* name;
    int leftBefore;
    int leftAfter;
};

TEST_F(AsiaJourneyModelTest, BoostsStackAndRunInTheirWindows) {
    const int now = getNowSecs();
    // Half an hour is 1800 seconds. A running boost is extended, so 100 becomes 1900, but one that
    // ended 50 seconds ago starts from now and gets 1800, not 1750. In the last case now +
    // leftBefore is 0, the end time of a boost that was never given.
    const std::vector<BoostCase> cases = {{"running", 100, 1900}, {"over", -50, 1800}, {"never", -now, 1800}};
    for (const BoostCase& c : cases) {
        SCOPED_TRACE(c.name);
        AJ::setConfig(AJ::kExtraCoinsEnd, now + c.leftBefore);
        AJ::addExtraCoins30m();
        EXPECT_EQ(AJ::getExtraCoinsLeftTime(), c.leftAfter);
        AJ::setConfig(AJ::kSuperDiceEnd, now + c.leftBefore);
        AJ::addSuperDice30m();
        EXPECT_EQ(AJ::getSuperDiceLeftTime(), c.leftAfter);
    }
    // Both ends lie ten hours ahead, yet only the extra coins count as running: super dice also
    // have a limit on how far away their end may be. With 600 seconds left they run, and face 7
    // goes from 20 to 40. Face 8 gives 1 even then.
    AJ::setConfig(AJ::kExtraCoinsEnd, now + 36000);
    AJ::setConfig(AJ::kSuperDiceEnd, now + 36000);
    EXPECT_TRUE(AJ::extraCoinsRuns());
    EXPECT_FALSE(AJ::superDiceRuns());
    EXPECT_EQ(AJ::getDieFaceValue(7), 20);
    AJ::setConfig(AJ::kSuperDiceEnd, now + 600);
    EXPECT_EQ(AJ::getDieFaceValue(7), 40);
    EXPECT_EQ(AJ::getDieFaceValue(8), 1);
}

// Cell types of a board with buildings where given, streets elsewhere, the landmark last.
std::vector<int> board(std::vector<std::pair<int, int>> cells = {}) {
    // The given cells are written last, so they can also replace the start or the landmark. Their
    // indexes are not checked and must lie below kCells.
    std::vector<int> types(AJ::kCells, AJ::kCellStreet);
    types[0] = AJ::kCellStart;
    types[AJ::kLastCell] = AJ::kCellLandmark;
    for (auto [at, type] : cells) types[at] = type;
    return types;
}

struct BalloonCase {
    const char* name;
    int p;
    std::vector<std::pair<int, int>> cells;
    int steps;
};

TEST_F(AsiaJourneyModelTest, BalloonStepsFindTheFarthestStreetBeforeAnyBuilding) {
    // The coin cells reach past 130, the farthest cell a balloon could get to from 100, so no
    // street is found and the full 30 steps come back.
    std::vector<std::pair<int, int>> coinsAt;
    for (int q = 100; q <= 135; ++q) coinsAt.push_back({q, AJ::kCellCoins});
    // From cell 10 the reach ends at 40. With 38 to 40 taken, the last street is 37, which is 27
    // steps. A building at 25 gives 0, as the flight would skip it, while one exactly at 40 only
    // moves the landing back to 39.
    const std::vector<BalloonCase> cases = {
        {"all streets", 10, {}, 30},
        {"last street 27 ahead", 10, {{38, 1}, {39, 2}, {40, 1}}, 27},
        {"no street ahead", 100, coinsAt, 30},
        {"building in reach", 10, {{25, 4}}, 0},
        {"building only at 30", 10, {{40, 4}}, 29},
        {"still searching at 314", 314, {}, 30},
        {"none from 315", 315, {}, 0},
    };
    for (const BalloonCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AJ::balloonSteps(c.p, board(c.cells)), c.steps);
    }
}

// In each case jumps and slides add up to steps, the distance left once the move has been cut
// short.
struct MoveCase {
    const char* name;
    int p;
    int n;
    std::vector<std::pair<int, int>> cells;
    int steps, jumps, slides;
    float slideTime;
};

TEST_F(AsiaJourneyModelTest, MovesStopOnBuildingsAndNeverPassTheLastCell) {
    // A throw of 20 from the start is cut to 7 by the building there. The split follows the cut
    // length: up to four steps are all jumps, while the longer moves here jump twice and slide the
    // rest, so 7 becomes 2 and 5. Type 2 is a chest and is passed over. From 370 only five cells
    // remain before the landmark at 375.
    const std::vector<MoveCase> cases = {
        {"twenty to the first building", 0, 20, {{7, 3}}, 7, 2, 5, 0.4f},
        {"six, no building", 0, 6, {}, 6, 2, 4, 0.3f},
        {"four jumps", 0, 4, {}, 4, 4, 0, 0.0f},
        {"ends on a building", 10, 5, {{15, 5}}, 5, 2, 3, 0.3f},
        {"chest does not stop", 10, 3, {{11, 2}}, 3, 3, 0, 0.0f},
        {"stops at the landmark", 370, 40, {}, 5, 2, 3, 0.3f},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const AJ::MovePlan plan = AJ::planMove(c.p, c.n, board(c.cells));
        EXPECT_EQ(plan.steps, c.steps);
        EXPECT_EQ(plan.jumps, c.jumps);
        EXPECT_EQ(plan.slides, c.slides);
        EXPECT_FLOAT_EQ(plan.slideTime, c.slideTime);
    }
    // A layout that forgot the landmark's type: the scan ends at the last cell.
    std::vector<int> noLandmark(AJ::kCells, AJ::kCellStreet);
    // From 372 three steps reach cell 375, and from there none are left, even with no building
    // type to stop at.
    EXPECT_EQ(AJ::planMove(372, 40, noLandmark).steps, 3);
    EXPECT_EQ(AJ::planMove(375, 40, noLandmark).steps, 0);
    // A board with fewer cells than the journey.
    EXPECT_EQ(AJ::planMove(3, 10, std::vector<int>(6, 0)).steps, 2);
}

TEST_F(AsiaJourneyModelTest, AFinishedBuildingCompletesOnceAndKeepsItsHour) {
    AJ::reset();
    AJ::landOnBuilding(2);
    engine::LocalTime::advance(1);
    EXPECT_EQ(AJ::getBuildingRewardLeftTime(2), 3599);
    // Of the 20 points only 10 fit below the limit of 60. The bonus is paid because the hour begun
    // by the landing still has 3599 seconds left.
    AJ::setBuildingLevel(2, 50);
    AJ::BuildResult r = AJ::buildWithPoints(2, 20);
    EXPECT_TRUE(r.completed);
    EXPECT_EQ(r.levelsAdded, 10);
    EXPECT_EQ(r.coins, 10000);
    EXPECT_TRUE(r.bonus);
    EXPECT_EQ(AJ::getBuildingLevel(2), 60);
    // Another throw on the finished building pays nothing.
    r = AJ::buildWithPoints(2, 6);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.coins, 0);
    // Landing on it again a while later does not start a new hour.
    engine::LocalTime::advance(4000);
    AJ::landOnBuilding(2);
    EXPECT_EQ(AJ::getBuildingRewardLeftTime(2), 0);
    // At 49 a throw of 10 ends at 59 without completing; after the hour only the coins.
    AJ::setBuildingLevel(4, 49);
    // Coins belong to finishing and not to each level: the last throw adds a single level and
    // still pays building 4's full 11000. Nothing has landed on this building here, so there is no
    // bonus.
    EXPECT_FALSE(AJ::buildWithPoints(4, 10).completed);
    r = AJ::buildWithPoints(4, 1);
    EXPECT_TRUE(r.completed);
    EXPECT_EQ(r.coins, 11000);
    EXPECT_FALSE(r.bonus);
}

TEST_F(AsiaJourneyModelTest, TheLandmarkAtOneHundredEndsTheJourneyAndPaysItOnce) {
    AJ::reset();
    AJ::setPlayerCell(AJ::kLastCell);
    AJ::setBuildingLevel(AJ::kLandmark, 70);
    // 70 + 29 stops one short of the end. The 40 points after that are cut to the one level still
    // missing.
    EXPECT_FALSE(AJ::buildLandmark(29));
    EXPECT_EQ(AJ::getBuildingLevel(AJ::kLandmark), 99);
    EXPECT_TRUE(AJ::buildLandmark(40));
    EXPECT_EQ(AJ::getBuildingLevel(AJ::kLandmark), 100);
    // Fixes the collected coins just before the payout: 100000 for the landmark and these 7000
    // make 107000.
    AJ::setEventCoins(7000);
    const int coins = ItemCoinsCount::count();
    EXPECT_EQ(AJ::payJourney(), 107000);
    EXPECT_EQ(ItemCoinsCount::count(), coins + 107000);
    // The payout and the new journey are stored together: a stop right after finds nothing to pay.
    restart();
    EXPECT_EQ(AJ::getBuildingLevel(AJ::kLandmark), 0);
    EXPECT_EQ(AJ::getPlayerCell(), 0);
    EXPECT_EQ(AJ::payJourney(), 0);
    EXPECT_EQ(ItemCoinsCount::count(), coins + 107000);
}

TEST_F(AsiaJourneyModelTest, TheJourneyRunsForFiveDaysFromItsEndTime) {
    // Without a stored end time the answer is -1, which is also given for an end that lies too far
    // ahead. Five days are 432000 seconds; a single second more is not accepted as a running
    // journey.
    EXPECT_EQ(AJ::getLeftTime(), -1);
    store()->setDoubleForKey("asiajourney_endtime", getNowSecs() + 432000.0);
    restart();
    EXPECT_EQ(AJ::getLeftTime(), 432000);
    store()->setDoubleForKey("asiajourney_endtime", getNowSecs() + 432001.0);
    restart();
    EXPECT_EQ(AJ::getLeftTime(), -1);
}

TEST_F(AsiaJourneyModelTest, TheHomeQueueOpensTheBoardWithTwoDiceEveryTwentyMinutes) {
    AJ::reset();
    EXPECT_TRUE(AJ::shouldAutoShow());
    AJ::setShowTime();
    // Exactly 1200 seconds after the last showing is still too early, and second 1201 is the first
    // that counts.
    engine::LocalTime::advance(1200);
    EXPECT_FALSE(AJ::shouldAutoShow());
    engine::LocalTime::advance(1);
    EXPECT_TRUE(AJ::shouldAutoShow());
    // The wait is over, but one die is left and the board needs two to open by itself.
    AJ::addDice(-1);
    EXPECT_FALSE(AJ::shouldAutoShow());
}

TEST_F(AsiaJourneyModelTest, TheChestNeverShowsABalloonThatWouldNotCarryFar) {
    int balloons = 0;
    // The same seed gives the same draw, so the calls differ only by their arguments. A balloon
    // that carries 9 steps must never come up, while one that carries 10 may.
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        engine::RandomSource::get().reseed(seed);
        const int near = AJ::drawChest(9, true);
        EXPECT_NE(near, AJ::kChestBalloon);
        EXPECT_GE(near, 0);
        EXPECT_LT(near, 9);
        engine::RandomSource::get().reseed(seed);
        balloons += AJ::drawChest(10, true) == AJ::kChestBalloon;
        engine::RandomSource::get().reseed(seed);
        const int far = AJ::drawChest(10, true);
        engine::RandomSource::get().reseed(seed);
        // Without a board the balloon stays drawn, as when it would carry far.
        EXPECT_EQ(AJ::drawChest(0, false), far);
    }
    // Without this the check on near could pass simply because no seed ever drew a balloon.
    EXPECT_GT(balloons, 0);
}

}  // namespace
