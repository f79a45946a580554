/*
 * Checks the rules of the shell climb on the ShellEvent model alone, with no screens: the stored
 * list of finds, tickets, when it opens by itself, where the ghost sits, treat prices and payouts.
 * ShellEvent keeps its state in the key-value store, and coins, items and lives are kept by other
 * classes, so the tests write raw keys to set up a situation and read them back to see what was
 * saved. A climb goes from start() through picks and treats to collect() or giveUp(), and both
 * endings put the floor back to -1, which means no climb.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/lives/LayerLives.h"
#include "engine/platform/LocalTime.h"
#include "events/tickets/shell/ShellEvent.h"
#include "support/CoreFixture.h"

namespace {

using tickets::ShellEvent;

// Gives each test a fixed date and direct access to the integer keys, so a test can tell the
// stored value from the one ShellEvent reports.
class ShellModelTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
    }
    void setInt(const char* key, int v) { store()->setIntegerForKey(key, v); }
    int getInt(const char* key, int d) { return store()->getIntegerForKey(key, d); }
};

struct ListCase {
    const char* name;
    std::string text;
    ShellEvent::Counts counts;
};

// A list counts only if it is long enough and has at least thirteen pieces; otherwise all counts
// are zero. Thirteen single digits and twelve stars make 25 characters, so 22 can never hold a
// full list, while "100*200*300*400*500*600*700" is long enough at 27 but has just seven pieces. A
// bad piece in a full list costs only itself: "x" and a number too big for an int read as 0 and
// the 5 after them survives.
TEST_F(ShellModelTest, TheStoredRewardListReadsByItsLengthAndFieldRules) {
    const ListCase cases[] = {
        {"empty", "", {}},
        {"thirteen zeros", "0*0*0*0*0*0*0*0*0*0*0*0*0", {}},
        {"too short", "3*4", {}},
        {"twenty-two characters", "1*2*3*4*5*6*7*8*9*1*22", {}},
        {"fewer than thirteen pieces", "100*200*300*400*500*600*700", {}},
        {"all counts", "1*2*3*4*5*6*7*8*9*10*11*12*13", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"pieces past the thirteenth are ignored", "1*0*0*0*0*0*0*0*0*0*0*0*2*99*98", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
        {"letters and overflow read as zero", "x*99999999999*5*0*0*0*0*0*0*0*0*0*1", {0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShellEvent::parseRewards(c.text), c.counts);
    }
    // Saving and loading must agree, and the exact text is checked too because parseRewards
    // depends on that format.
    const ShellEvent::Counts counts{4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7};
    ShellEvent::saveRewards(counts);
    EXPECT_EQ(store()->getStringForKey("shell_rewards", ""), "4*0*0*0*0*0*0*0*0*0*0*0*7");
    EXPECT_EQ(ShellEvent::loadRewards(), counts);
}

// The cap applies on reading and the stored number may be higher. Adding starts from the capped
// value: with 12 stored, one more ticket gives 10 + 1 = 11, not 13.
TEST_F(ShellModelTest, TicketsReadCappedAndAMissingKeyHoldsTen) {
    EXPECT_EQ(ShellEvent::getTickets(), 10);
    setInt("shell_ticket", 12);
    EXPECT_EQ(ShellEvent::getTickets(), 10);
    ShellEvent::addTicket(1);
    EXPECT_EQ(getInt("shell_ticket", -1), 11);
    ShellEvent::reset();
    EXPECT_EQ(ShellEvent::getTickets(), 0);
    EXPECT_EQ(ShellEvent::floor(), -1);
}

TEST_F(ShellModelTest, ResetKeepsTheFoundCounts) {
    ShellEvent::saveRewards({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    ShellEvent::reset();
    EXPECT_EQ(ShellEvent::loadRewards()[5], 1);
}

// A run lasts 259200 seconds, three days. It opens by itself in the first 14 seconds whatever the
// tickets, or later with ten tickets if it was last shown more than 900 seconds ago: 900 is too
// soon, 901 is enough. With 259201 seconds left the run has not begun, and ten tickets do not
// help.
TEST_F(ShellModelTest, ItOpensByItselfAtTheStartOrWithTenTicketsNotTwiceIn900Seconds) {
    const int now = getNowSecs();
    struct Case {
        int endFromNow, tickets, shownAgo;
        bool due;
    } cases[] = {
        {259200, 0, -1, true},  {259186, 0, -1, true},  {259185, 0, -1, false}, {100000, 10, -1, true},
        {100000, 9, -1, false}, {100000, 10, 900, false}, {100000, 10, 901, true}, {259201, 10, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endFromNow * 100 + c.tickets);
        store()->setDoubleForKey("shell_endTime", now + c.endFromNow);
        setInt("shell_ticket", c.tickets);
        setInt("last_shell_showtime", c.shownAgo < 0 ? 0 : now - c.shownAgo);
        // The engine is reset for each case and the date set again, so the value of now taken
        // before the loop still fits.
        engine::resetEngine();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        EXPECT_EQ(ShellEvent::shouldAutoShow(), c.due);
    }
}

// Each ticket short of ten costs 2000 coins. With 3 held, 7 are missing and the price is 14000;
// one coin less is refused with nothing taken and no floor begun. With none held, 30000 - 20000
// leaves 10000. A start that succeeds also uses up the tickets.
TEST_F(ShellModelTest, AStartIsFreeWithTenTicketsElseCostsCoinsPerMissingTicket) {
    struct Case {
        int tickets, coins;
        ShellEvent::StartResult result;
        int coinsAfter, floor;
    } cases[] = {
        {10, 0, ShellEvent::StartResult::Free, 0, 0},
        {3, 14000, ShellEvent::StartResult::Paid, 0, 0},
        {3, 13999, ShellEvent::StartResult::NeedCoins, 13999, -1},
        {0, 30000, ShellEvent::StartResult::Paid, 10000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tickets * 100000 + c.coins);
        ShellEvent::reset();
        setInt("shell_ticket", c.tickets);
        ItemCoinsCount::addCount(c.coins - ItemCoinsCount::count());
        EXPECT_EQ(ShellEvent::start(), c.result);
        EXPECT_EQ(ItemCoinsCount::count(), c.coinsAfter);
        EXPECT_EQ(ShellEvent::floor(), c.floor);
        if (c.floor == 0) {
            EXPECT_EQ(getInt("shell_ticket", -1), 0);
        }
    }
}

// The ghost waits under the tapped shell once the floors since the last meeting reach the
// threshold, and a ghost floor of -1 counts like any other: floor 4 is 5 up, enough for a
// threshold of 5 but not of 6. Below the threshold it sits where the clock points. If that is the
// tapped shell, the low floors and those just after a treat move it to the next one, so tapping 2
// on floor 3 puts it at 3.
TEST_F(ShellModelTest, TheGhostIsPlacedByTheFloorAndTheLastMeeting) {
    struct Case {
        const char* name;
        int tapped, floor, ghostFloor, clock, threshold, ghost;
    } cases[] = {
        {"low floors never", 2, 3, -1, 2, 5, 3},
        {"low floors, the clock elsewhere", 2, 0, -1, 1, 5, 1},
        {"just after a treat", 0, 10, 9, 0, 4, 1},
        {"two floors after a treat", 0, 11, 9, 0, 4, 1},
        {"two floors up only when T is 2", 0, 27, 25, 1, 2, 0},
        {"floor four, T of five", 1, 4, -1, 3, 5, 1},
        {"floor four, T of six, the clock elsewhere", 1, 4, -1, 3, 6, 3},
        {"floor four, T of six, the clock on it", 1, 4, -1, 1, 6, 1},
        {"floor five always", 1, 5, -1, 0, 6, 1},
        {"the top counts as 29", 2, 30, 24, 0, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShellEvent::ghostShellFor(c.tapped, c.floor, c.ghostFloor, c.clock, c.threshold), c.ghost);
    }
    // The floors lie on both sides of each step in the integer division. Floors 0 and 4 give a low
    // of 5, 5 and 14 give 4, 15 and 24 give 3, 25 and 29 give 2. The draw is random, so each floor
    // is tried thirty times.
    for (int f : {0, 4, 5, 14, 15, 24, 25, 29}) {
        for (int i = 0; i < 30; ++i) {
            const int t = ShellEvent::drawThreshold(f);
            const int low = 5 - (f + 5) / 10;
            EXPECT_GE(t, low);
            EXPECT_LE(t, low + 2);
        }
    }
}

TEST_F(ShellModelTest, APickCountsAFindAndClimbsOrMeetsTheGhost) {
    ShellEvent::start();
    ShellEvent::Counts counts{};
    int found = 0;
    // Climbs from the bottom to the top, changing shell at each pick. The limit of 200 ends the
    // loop if the climb ever stalls, and the floor check at the end then fails.
    for (int n = 0; n < 200 && ShellEvent::floor() < ShellEvent::kFloors; ++n) {
        const int before = ShellEvent::floor();
        const ShellEvent::Pick p = ShellEvent::pick(n % 4, counts);
        int ghosts = 0;
        for (int c : p.contents) ghosts += c == ShellEvent::kGhost ? 1 : 0;
        EXPECT_EQ(ghosts, 1);
        if (p.kind == ShellEvent::kGhost) {
            EXPECT_EQ(ShellEvent::floor(), before);
            EXPECT_EQ(ShellEvent::ghostFloor(), before);
            EXPECT_GE(before, 4);
            ShellEvent::buyTreat();
        } else {
            ++found;
            EXPECT_EQ(ShellEvent::floor(), before + 1);
        }
    }
    // Each pick that climbed must have added exactly one to the counts, and a pick that met the
    // ghost none.
    int total = 0;
    for (int c : counts) total += c;
    EXPECT_EQ(total, found);
    EXPECT_EQ(ShellEvent::floor(), ShellEvent::kFloors);
}

// The price goes by the treats already bought: none is free, one or two cost 15000, three or more
// 35000. With 14999 coins the free one succeeds and the next is refused one coin short, leaving
// the treat count at 1.
TEST_F(ShellModelTest, TreatsCostNothingThenFifteenThenThirtyFiveThousand) {
    EXPECT_EQ(ShellEvent::treatCost(0), 0);
    EXPECT_EQ(ShellEvent::treatCost(1), 15000);
    EXPECT_EQ(ShellEvent::treatCost(2), 15000);
    EXPECT_EQ(ShellEvent::treatCost(3), 35000);
    EXPECT_EQ(ShellEvent::treatCost(50), 35000);
    ShellEvent::start();
    ItemCoinsCount::addCount(14999 - ItemCoinsCount::count());
    EXPECT_EQ(ShellEvent::buyTreat(), ShellEvent::TreatResult::Bought);
    EXPECT_EQ(ShellEvent::buyTreat(), ShellEvent::TreatResult::NeedCoins);
    EXPECT_EQ(ShellEvent::treats(), 1);
    ItemCoinsCount::addCount(20000 - ItemCoinsCount::count());
    EXPECT_EQ(ShellEvent::buyTreat(), ShellEvent::TreatResult::Bought);
    EXPECT_EQ(ItemCoinsCount::count(), 5000);
}

TEST_F(ShellModelTest, LabelsAndAmountsOfEachKind) {
    EXPECT_EQ(ShellEvent::label(0, 3000), "3000");
    EXPECT_EQ(ShellEvent::label(1, 60), "60min");
    EXPECT_EQ(ShellEvent::label(7, 2), "x2");
    EXPECT_EQ(ShellEvent::label(9, 20), "20min");
    EXPECT_EQ(ShellEvent::label(12, 1), "x1");
    // At the top the coins pay a bonus even when no coins were found, and below it nothing. The
    // bonus belongs to kind 0 alone: three finds of kind 8 pay 30 there.
    ShellEvent::Counts counts{};
    EXPECT_EQ(ShellEvent::payAmount(counts, 0, true), 101500);
    EXPECT_EQ(ShellEvent::payAmount(counts, 0, false), 0);
    counts[0] = 2;
    counts[8] = 3;
    EXPECT_EQ(ShellEvent::payAmount(counts, 0, true), 103000);
    EXPECT_EQ(ShellEvent::payAmount(counts, 8, true), 30);
}

TEST_F(ShellModelTest, ACollectPaysEveryFindAndEndsTheClimb) {
    ShellEvent::start();
    // Written after start(), which would otherwise put the floor back to 0. Floor 29 is the top,
    // so the coins paid are the bonus, as counts[0] stays zero.
    setInt("shell_floor", 29);
    setInt("shell_ticket", 4);
    ShellEvent::Counts counts{};
    counts[1] = 1;   // 30 minutes of lives
    counts[3] = 2;   // two of GameItem 3
    counts[9] = 1;   // ten minutes of GameItem 8
    counts[12] = 1;  // one GameItem 1
    const int item3 = ItemManager::getCount(3), item1 = ItemManager::getCount(1), coins = ItemCoinsCount::count();
    ShellEvent::collect(counts);
    EXPECT_EQ(ItemCoinsCount::count(), coins + 101500);
    EXPECT_EQ(ItemManager::getCount(3), item3 + 2);
    EXPECT_EQ(ItemManager::getCount(1), item1 + 1);
    // Times are checked with ten seconds to spare, 590 of 600 and 1790 of 1800, so time passing
    // during the test does not fail it.
    EXPECT_GT(ItemManager::getUnlimitedLeftTime(8), 590);
    EXPECT_GT(LayerLives::getUnlimitedLivesEndTime(), getNowSecs() + 1790);
    EXPECT_EQ(counts, ShellEvent::Counts{});
    EXPECT_EQ(ShellEvent::loadRewards(), ShellEvent::Counts{});
    EXPECT_EQ(ShellEvent::floor(), -1);
    EXPECT_EQ(getInt("shell_ticket", -1), 0);
}

// Five missing tickets cost 5 × 2000, so 10000 of the 20000 coins remain. Giving up returns none
// of that and pays nothing for the three finds.
TEST_F(ShellModelTest, GivingUpLosesTheFindsAndKeepsWhatWasPaid) {
    ItemCoinsCount::addCount(20000 - ItemCoinsCount::count());
    setInt("shell_ticket", 5);
    ShellEvent::start();
    ShellEvent::Counts counts{};
    counts[0] = 3;
    ShellEvent::giveUp(counts);
    EXPECT_EQ(ItemCoinsCount::count(), 10000);
    EXPECT_EQ(ShellEvent::loadRewards(), ShellEvent::Counts{});
    EXPECT_EQ(ShellEvent::floor(), -1);
    EXPECT_EQ(ShellEvent::ghostFloor(), -1);
    EXPECT_EQ(ShellEvent::treats(), 0);
}

}  // namespace
