/*
 * Checks the rules of the two ticket events without any scene: stage costs, payments, moving along
 * the eight-stage path, resets and auto-show. Tests put raw values into the store and call
 * fresh(), which restarts the engine so that the events read them anew. The clock is set to the
 * same moment each time, so differences in seconds can be compared exactly.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/GameClock.h"
#include "engine/platform/LocalTime.h"
#include "minigames/events/MiniGameEvent.h"
#include "support/CoreFixture.h"

namespace {

using namespace peaks::minigames;

class MiniGameEventTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        fresh();
    }
    // A new run of the program on the same store, at the same moment.
    static void fresh() {
        engine::resetEngine();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
    }
    void setStage(const char* key, int level, int tickets) {
        store()->setIntegerForKey(key, level);
        // The ticket key follows from the level key, so anything other than "monkey_level" is
        // taken as the magic pair event.
        store()->setIntegerForKey(std::string(key) == "monkey_level" ? "monkey_run_ticket" : "magicpair_run_ticket", tickets);
        fresh();
    }
};

struct PayCase {
    const char* name;
    int level, tickets;
    int stages, leftover, nextCost;
};

TEST_F(MiniGameEventTest, PayableStagesWalkThePathThenWholePaths) {
    // A whole path costs 30 + 32 + 34 + 36 + 36 + 38 + 38 + 38 = 282. With 400 at stage 7, stages
    // 7 and 8 take 76, one whole path takes 282 of the remaining 324, and stage 1 takes 30 of the
    // last 42. That is 2 + 8 + 1 = 11 stages with 12 left over, and stage 2 at 32 comes next.
    const PayCase cases[] = {
        {"30 at stage 1", 1, 30, 1, 0, 32},
        {"none", 1, 0, 0, 0, 30},
        {"one short of stage 1", 1, 29, 0, 29, 30},
        {"exactly stages 1 and 2", 1, 62, 2, 0, 34},
        {"400 at stage 7", 7, 400, 11, 12, 32},
        {"exactly stage 8", 8, 38, 1, 0, 30},
        {"exactly a whole path from 1", 1, 282, 8, 0, 30},
        {"negative", 3, -50, 0, 0, 34},
        {"past the path's end", 9, 100, 3, 4, 36},
        {"a huge count", 1, INT_MAX, (INT_MAX / 282) * 8 + 2, 5, 34},
    };
    // INT_MAX leaves 67 after its whole paths, enough for stages 1 and 2 with 5 left. Whole paths
    // have to be divided out, as walking millions of them stage by stage would be slow.
    for (const auto& c : cases) {
        const PayableStages p = payableStages(c.tickets, c.level);
        EXPECT_EQ(p.stages, c.stages) << c.name;
        EXPECT_EQ(p.leftover, c.leftover) << c.name;
        EXPECT_EQ(p.nextCost, c.nextCost) << c.name;
    }
}

TEST_F(MiniGameEventTest, EveryStageCostsItsRowAndHasEnoughExactlyAtItsCost) {
    // The ninth entry is for a level past the path's end, which keeps the cost of stage 8.
    const int costs[] = {30, 32, 34, 36, 36, 38, 38, 38, 38};
    for (int stage = 1; stage <= 9; ++stage) {
        const int cost = costs[stage - 1];
        // Tries one ticket too few and then the exact cost. A refused payment must leave the
        // tickets untouched, here cost - 1.
        for (int delta : {-1, 0}) {
            setStage("magicpair_level", stage, cost + delta);
            EXPECT_EQ(magicPair().getStageCost(), cost) << stage;
            EXPECT_EQ(magicPair().hasEnoughTickets(), delta == 0) << stage;
            // Past the path's end the walk starts again from stage 1, which costs less.
            if (stage <= 8) { EXPECT_EQ(magicPair().getPayableStages().stages, delta == 0 ? 1 : 0) << stage; }
            EXPECT_EQ(magicPair().payStage(), delta == 0) << stage;
            EXPECT_EQ(magicPair().getTickets(), delta == 0 ? 0 : cost - 1) << stage;
        }
    }
}

TEST_F(MiniGameEventTest, NegativeStoredTicketsCountAsNone) {
    for (MiniGameEvent* e : {&monkeyRun(), &magicPair()}) {
        store()->setIntegerForKey(e == &monkeyRun() ? "monkey_run_ticket" : "magicpair_run_ticket", -40);
        fresh();
        EXPECT_EQ(e->getTickets(), 0);
        EXPECT_FALSE(e->payStage());
        // The sum starts from 0 and not from the stored -40, so the result is 75 and not 35.
        e->addTicket(75);
        EXPECT_EQ(e->getTickets(), 75);
    }
}

// A won stage moves the path on; stage 8 stays until the restart.
TEST_F(MiniGameEventTest, AWonStageAdvancesTheLevelAndStageEightHolds) {
    for (int stage = 1; stage <= 8; ++stage) {
        store()->setIntegerForKey("monkey_level", stage);
        store()->setIntegerForKey("monkey_level_finish", 1);
        fresh();
        ASSERT_TRUE(monkeyRun().isFinished());
        // Returns the stage that was just won, not the one the path moves to.
        EXPECT_EQ(monkeyRun().completeStage(), stage);
        EXPECT_FALSE(monkeyRun().isFinished());
        EXPECT_EQ(monkeyRun().getLevel(), stage < 8 ? stage + 1 : 8) << stage;
        // The new level must already be in the store, not only in the event object.
        EXPECT_EQ(store()->getIntegerForKey("monkey_level", 0), stage < 8 ? stage + 1 : 8) << stage;
    }
    // The loop ends with the path held at stage 8, which is where a restart begins.
    monkeyRun().restartPath();
    EXPECT_EQ(monkeyRun().getLevel(), 1);
    EXPECT_EQ(monkeyRun().getRestartTimes(), 1);
}

TEST_F(MiniGameEventTest, ResetDiffersByEvent) {
    for (const char* k : {"monkey_level", "magicpair_level"}) store()->setIntegerForKey(k, 5);
    for (const char* k : {"monkey_run_ticket", "magicpair_run_ticket"}) store()->setIntegerForKey(k, 99);
    store()->setIntegerForKey("monkey_restart_times", 3);
    store()->setDoubleForKey("magicpair_run_endtime", getNowSecs() + 100.0);
    fresh();
    monkeyRun().reset();
    magicPair().reset();
    // Reading everything again from the store proves that the resets were saved. The monkey run
    // loses its level, tickets and restart count and starts with 30 tickets, while the magic pair
    // goes back to stage 1 but keeps its tickets and its end time.
    fresh();
    EXPECT_EQ(monkeyRun().getLevel(), 1);
    EXPECT_EQ(monkeyRun().getTickets(), 30);
    EXPECT_EQ(monkeyRun().getRestartTimes(), 0);
    EXPECT_EQ(monkeyRun().getLeftTime(), MiniGameEvent::kWindow);
    EXPECT_EQ(magicPair().getLevel(), 1);
    EXPECT_EQ(magicPair().getTickets(), 99);
    EXPECT_EQ(magicPair().getLeftTime(), 100);
}

struct ShowCase {
    const char* name;
    // Seconds until the run ends; a negative value means it is already over.
    long long endFromNow;
    int tickets;
    long long shownAgo;  // 0: never shown
    bool monkey, pair;
};

TEST_F(MiniGameEventTest, TheStartPopupAutoShowsFreshOrPayableAfterItsGap) {
    // A run that has just begun shows the popup even without tickets. Later it takes enough
    // tickets and a long enough gap, which differs by event: 481 s is enough for the monkey run,
    // but not for the magic pair.
    const ShowCase cases[] = {
        {"10 s into the run, too few tickets", 172790, 0, 0, true, true},
        {"15 s into the run, too few tickets", 172785, 0, 0, false, false},
        {"running with enough, never shown", 5000, 30, 0, true, true},
        {"shown 481 s ago", 5000, 30, 481, true, false},
        {"shown 480 s ago", 5000, 30, 480, false, false},
        {"shown 901 s ago", 5000, 30, 901, true, true},
        {"not running", -1, 300, 0, false, false},
    };
    for (const auto& c : cases) {
        for (auto [end, tickets, shown] : {std::tuple{"monkey_run_endtime", "monkey_run_ticket", "monkey_run_showtime"},
                                            std::tuple{"magicpair_run_endtime", "magicpair_run_ticket", "magicpair_run_showtime"}}) {
            store()->setDoubleForKey(end, static_cast<double>(getNowSecs() + c.endFromNow));
            store()->setIntegerForKey(tickets, c.tickets);
            // 0 has to be stored as it is, since subtracting it would give the current time and
            // mean "shown just now".
            store()->setIntegerForKey(shown, c.shownAgo == 0 ? 0 : static_cast<int>(getNowSecs() - c.shownAgo));
        }
        fresh();
        EXPECT_EQ(monkeyRun().shouldAutoShow(), c.monkey) << c.name;
        EXPECT_EQ(magicPair().shouldAutoShow(), c.pair) << c.name;
    }
}

}  // namespace
