/*
 * Checks the jackpot's rules through its static functions and the stored values, with no scene
 * open. Most tests walk a table: they write the stored keys, call one rule and compare what it
 * returns with what it leaves in the store. Covered are the time window and automatic popup,
 * tickets, paying for a drop, the timed bonus and the prize of a bin.
 */
#include <gtest/gtest.h>

#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "engine/platform/LocalTime.h"
#include "events/dreamjackpot/TimedEventFixture.h"
#include "events/dreamjackpot/jackpot/GameJackpot.h"
#include "names/KeyNames.h"

namespace {

using namespace peaks;
using namespace peaks::jackpot;

class JackpotRulesTest : public TimedEventTest {
protected:
    void endIn(int seconds) { TimedEventTest::endIn("jackpot_endTime", seconds, GameJackpot::setEndTime); }
};

TEST_F(JackpotRulesTest, RunningWindowAndAutomaticPopup) {
    struct Case { int left, drops, shownAgo, leftTime; bool autoShow; };
    // The window is inclusive at 172800 seconds (48 hours) and closed at 172801 and at 0, where
    // the time left reads -1. The popup also needs two free drops and more than 780 seconds since
    // the last showing: 780 is refused, 781 passes. A `shownAgo` of -1 stores 0, meaning never
    // shown.
    const Case cases[] = {
        {172800, 2, -1, 172800, true}, {172801, 2, -1, -1, false}, {0, 2, -1, -1, false},
        {100, 1, -1, 100, false},      {100, 2, 780, 100, false},  {100, 2, 781, 100, true},
    };
    for (const Case& c : cases) {
        endIn(c.left);
        setIntValue(keys::dropFreeCount, c.drops);
        setIntValue(keys::last_jack_showtime, c.shownAgo < 0 ? 0 : now - c.shownAgo);
        EXPECT_EQ(GameJackpot::getLeftTime(), c.leftTime) << c.left;
        EXPECT_EQ(GameJackpot::shouldAutoShow(), c.autoShow) << c.left << " " << c.drops << " " << c.shownAgo;
    }
}

TEST_F(JackpotRulesTest, TicketsAreCappedAtOneDropsWorth) {
    struct Case { int stored, add, after; };
    // The cap applies to the stored value before the addition: 7 plus 1 is 5 plus 1, so 6 is
    // stored, while `getTickets` still reads at most 5. The sum never goes below zero, so 0 minus
    // 3 stays 0.
    const Case cases[] = {{4, 1, 5}, {7, 0, 5}, {7, 1, 6}, {0, -3, 0}, {5, -5, 0}};
    for (const Case& c : cases) {
        setIntValue(keys::jackpot_ticket, c.stored);
        GameJackpot::addTicket(c.add);
        // Reads the key itself, since `getTickets` would hide a stored 6 behind its cap.
        EXPECT_EQ(getIntValue(keys::jackpot_ticket, -1), c.after) << c.stored << "+" << c.add;
        EXPECT_LE(GameJackpot::getTickets(), kTicketsPerDrop);
    }
    // A won level on four tickets fills the bar; the conversion leaves none.
    setIntValue(keys::jackpot_ticket, 4);
    setIntValue(keys::dropFreeCount, 0);
    GameJackpot::addTicket(1);
    ASSERT_EQ(GameJackpot::getTickets(), 5);
    GameJackpot::addFreeDrops(1);
    GameJackpot::addTicket(-GameJackpot::getTickets());
    EXPECT_EQ(GameJackpot::getTickets(), 0);
    EXPECT_EQ(GameJackpot::getFreeDrops(), 1);
    // Seven stored tickets convert to one drop; the two past five are lost.
    setIntValue(keys::jackpot_ticket, 7);
    EXPECT_TRUE(GameJackpot::convertTickets());
    EXPECT_EQ(GameJackpot::getFreeDrops(), 2);
    EXPECT_EQ(GameJackpot::getTickets(), 0);
    EXPECT_FALSE(GameJackpot::convertTickets());
}

TEST_F(JackpotRulesTest, ADropTakesAFreeDropFirstThenCoins) {
    struct Case { int drops, coins; bool paid; int dropsAfter, coinsAfter; };
    const Case cases[] = {
        {1, 0, true, 0, 0}, {2, 9000, true, 1, 9000}, {0, 3500, true, 0, 0}, {0, 3499, false, 0, 3499},
    };
    for (const Case& c : cases) {
        setIntValue(keys::dropFreeCount, c.drops);
        // `addCount` takes a difference, so adding the target minus the present count sets the
        // balance exactly.
        ItemCoinsCount::addCount(c.coins - ItemCoinsCount::count());
        // Asked before `payDrop`, which changes the balance: after paying 3500 of 3500 the answer
        // would be no.
        EXPECT_EQ(GameJackpot::canPayDrop(), c.paid);
        EXPECT_EQ(GameJackpot::payDrop(), c.paid) << c.drops << " " << c.coins;
        EXPECT_EQ(GameJackpot::getFreeDrops(), c.dropsAfter);
        EXPECT_EQ(ItemCoinsCount::count(), c.coinsAfter);
    }
}

TEST_F(JackpotRulesTest, FourBonusStepsThreeHoursApartGiveAFreeDrop) {
    const int percents[] = {25, 50, 73};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(GameJackpot::bonusReady());
        EXPECT_FALSE(GameJackpot::takeBonusStep());
        EXPECT_EQ(GameJackpot::bonusPercent(GameJackpot::bonusSteps()), percents[i]);
        EXPECT_FALSE(GameJackpot::bonusReady()) << "one step per three hours";
        // Exactly 10800 seconds, three hours, is enough to make the next step ready.
        engine::LocalTime::advance(10800);
    }
    EXPECT_TRUE(GameJackpot::takeBonusStep());
    EXPECT_EQ(GameJackpot::getFreeDrops(), 1);
    EXPECT_EQ(GameJackpot::bonusSteps(), 0) << "the bar restarts from 0";
}

TEST_F(JackpotRulesTest, BinsPayTheirPrizes) {
    struct Case { int bin, roll, icon, item, count; };
    const Case cases[] = {
        {0, 0, 1, kItemRemoveBooster, 1}, {3, 1, 10, kItemStartWildBooster, 1}, {5, 3, 12, kItemShapeBooster, 1},
        {4, 0, 5, kItemFiveMoreCards, 1}, {8, 0, 9, kItemUndo, 1},
    };
    for (const Case& c : cases) {
        const int before = ItemManager::getCount(c.item);
        EXPECT_EQ(payBin(c.bin, c.roll), c.icon);
        EXPECT_EQ(ItemManager::getCount(c.item), before + c.count) << c.bin;
    }
    const int coins = ItemCoinsCount::count();
    EXPECT_EQ(payBin(2, 0), 3);
    EXPECT_EQ(payBin(6, 0), 3);
    // Bins 2 and 6 pay 2800 coins each, 5600 together.
    EXPECT_EQ(ItemCoinsCount::count(), coins + 5600);
    EXPECT_EQ(payBin(9, 0), 4);
    EXPECT_EQ(GameJackpot::getFreeDrops(), 1);
}

}  // namespace
