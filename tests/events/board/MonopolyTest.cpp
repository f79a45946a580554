/*
 * Checks the rules of the Monopoly event through its static functions, without opening a screen.
 * The state lives in the key-value store, so a test can write a key directly, call the model and
 * read back the result. Tickets turn into dice, landings name what a square pays, cash buys
 * stages, and the twelfth stage makes the big reward due. The fixture pins the clock and installs
 * the board events before each test, because the time rules are compared to the exact second.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/events/ActivitiesManager.h"
#include "engine/platform/LocalTime.h"
#include "engine/storage/UserDefault.h"
#include "events/board/BoardSetUp.h"
#include "events/board/monopoly/Monopoly.h"
#include "support/CoreFixture.h"

namespace {

using MO = Monopoly;

class MonopolyModelTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        board::installBoardEvents();
    }
    // Acts as an app restart: the engine is reset while stored values survive, so what a test
    // reads afterwards came from the store. The clock and the events must be set up again after
    // the reset.
    void restart() {
        engine::resetEngine();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        board::installBoardEvents();
    }
    // The end time is written before the restart so that the freshly installed event finds it. As
    // the restart returns the clock to the same noon, exactly `left` seconds remain, provided the
    // test has not advanced the clock before.
    void startEvent(int left) {
        store()->setDoubleForKey("monopoly_endTime", getNowSecs() + static_cast<double>(left));
        restart();
    }
};

TEST_F(MonopolyModelTest, AFreshStoreHoldsThreeDiceAndTheItemServiceSeesThem) {
    EXPECT_EQ(MO::getDiceCount(), 3);
    EXPECT_EQ(MO::usableDice(), 3);
    EXPECT_EQ(ItemManager::getCount(kItemMonopolyDice), 3);
    ItemManager::addCount(kItemMonopolyDice, 2);
    EXPECT_EQ(MO::getDiceCount(), 5);
    MO::addDice(-9);
    // Taking 9 from 5 stops at 0 instead of going negative.
    EXPECT_EQ(MO::getDiceCount(), 0);
    MO::addTickets(25);
    // Each full 12 tickets count as 3 dice: 25 tickets give 2 * 3 = 6 on top of 0 held. usableDice
    // just counts them; convertTickets makes the exchange and leaves 25 - 24 = 1 ticket.
    EXPECT_EQ(MO::usableDice(), 6);
    MO::convertTickets();
    EXPECT_EQ(MO::getDiceCount(), 6);
    EXPECT_EQ(MO::tickets(), 1);
}

TEST_F(MonopolyModelTest, TheWindowIsFiveDaysAndNeverAnswersZero) {
    EXPECT_TRUE(ActivitiesManager::isRegistered(kActivityMonopoly));
    struct Case {
        long long left;
        int answer;
    };
    // 432000 s is five days and still counts as running; one second more reads as not running. At
    // 0 the answer is already -1, so callers can take any positive value as running.
    for (const Case c : {Case{432000, 432000}, Case{432001, -1}, Case{1, 1}, Case{0, -1}, Case{-5, -1}}) {
        SCOPED_TRACE(c.left);
        startEvent(static_cast<int>(c.left));
        EXPECT_EQ(MO::getLeftTime(), c.answer);
    }
}

TEST_F(MonopolyModelTest, ResetStartsARunAndKeepsTheTickets) {
    MO::addTickets(7);
    MO::setPosition(9);
    MO::addCash(5000);
    MO::addExtraCoins(300);
    MO::addDice(4);
    // The run's progress goes back to its start and the 7 dice held become 3, while tickets
    // outlive the run.
    MO::reset();
    EXPECT_EQ(MO::tickets(), 7);
    EXPECT_EQ(MO::position(), 0);
    EXPECT_EQ(MO::cash(), 0);
    EXPECT_EQ(MO::extraCoins(), 0);
    EXPECT_EQ(MO::finishCount(), 0);
    EXPECT_EQ(MO::getDiceCount(), 3);
}

TEST_F(MonopolyModelTest, TheAutoShowFiresFreshThenOnlyForTwelveTickets) {
    startEvent(432000);
    EXPECT_TRUE(MO::shouldAutoShow());
    MO::setShowTime();
    // The pause after a showing must be longer than 720 s, so exactly 720 is still too soon and
    // 721 is enough.
    engine::LocalTime::advance(720);
    EXPECT_FALSE(MO::shouldAutoShow());
    engine::LocalTime::advance(1);
    EXPECT_TRUE(MO::shouldAutoShow());
    // Now 173535 s have passed and 258465 remain. The event no longer counts as fresh, so without
    // tickets it stays shut.
    engine::LocalTime::advance(172814);
    EXPECT_FALSE(MO::shouldAutoShow());
    MO::addTickets(12);
    EXPECT_TRUE(MO::shouldAutoShow());
    // The ticket rule wants exactly 12, not at least 12: a thirteenth turns the automatic opening
    // off again.
    MO::addTickets(1);
    EXPECT_FALSE(MO::shouldAutoShow());
}

TEST_F(MonopolyModelTest, TheLandingTablePaysItsSquares) {
    struct Case {
        int square;
        MO::Landing kind;
        int item, amount;
    };
    // Landing::Coins names kItemCoins as its item, whereas Cash, the event's own money, carries
    // kItemNone and just an amount. Random rewards and the four boxes have neither here.
    const std::vector<Case> cases = {
        {0, MO::Landing::Cash, kItemNone, 3000},       {1, MO::Landing::Item, kItemRemoveBooster, 1},
        {3, MO::Landing::RandomReward, kItemNone, 0}, {14, MO::Landing::RandomReward, kItemNone, 0},
        {6, MO::Landing::Plane, kItemNone, 12},       {9, MO::Landing::Coins, kItemCoins, 1000},
        {11, MO::Landing::Item, kItemWildCard, 1},     {12, MO::Landing::FourBoxes, kItemNone, 0},
        {17, MO::Landing::Coins, kItemCoins, 1500},    {21, MO::Landing::Item, kItemFiveMoreCards, 1},
        {23, MO::Landing::Coins, kItemCoins, 1500},    {18, MO::Landing::Nothing, kItemNone, 0},
        {4, MO::Landing::Nothing, kItemNone, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.square);
        const MO::LandingEffect e = MO::landing(c.square);
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.item, c.item);
        EXPECT_EQ(e.amount, c.amount);
    }
}

TEST_F(MonopolyModelTest, EveryStageHasItsPriceAndTheTwelfthNone) {
    const int prices[12] = {3000, 8000, 8000, 8000, 10000, 10000, 10000, 13000, 13000, 13000, 18000, 25000};
    for (int f = 0; f <= 12; ++f) {
        SCOPED_TRACE(f);
        // Count and cash are written afresh so that each stage is tested on its own, whatever the
        // previous round left.
        store()->setIntegerForKey("monopoly_finish_count", f);
        store()->setIntegerForKey("monopoly_cash_count", 0);
        const std::optional<int> price = MO::nextPrice();
        // With all twelve built, no amount of cash buys more. The continue also keeps prices[12],
        // one past the array, from being read.
        if (f == 12) {
            EXPECT_FALSE(price.has_value());
            MO::addCash(1000000);
            EXPECT_FALSE(MO::rollShown());
            EXPECT_FALSE(MO::build());
            EXPECT_TRUE(MO::bigRewardDue());
            continue;
        }
        ASSERT_TRUE(price.has_value());
        EXPECT_EQ(*price, prices[f]);
        // One short of the price the player still rolls; at the exact price the roll gives way to
        // building.
        MO::addCash(prices[f] - 1);
        EXPECT_TRUE(MO::rollShown());
        EXPECT_FALSE(MO::build());
        MO::addCash(1);
        EXPECT_FALSE(MO::rollShown());
        // Paid and counted in one step.
        EXPECT_TRUE(MO::build());
        EXPECT_EQ(MO::cash(), 0);
        EXPECT_EQ(MO::finishCount(), f + 1);
    }
    // A damaged count past the stages reads as all built.
    store()->setIntegerForKey("monopoly_finish_count", 40);
    EXPECT_FALSE(MO::nextPrice().has_value());
}

TEST_F(MonopolyModelTest, TheBigRewardPaysAndStartsANewRunInOneStep) {
    store()->setIntegerForKey("monopoly_finish_count", 12);
    MO::addExtraCoins(5000);
    MO::addTickets(5);
    const int coins = ItemCoinsCount::count();
    // The 5000 extra coins are part of the 45000 paid. The finish count goes back to 0 with the
    // payment, so the second call below returns 0 and adds nothing.
    EXPECT_EQ(MO::collectBigReward(), 45000);
    EXPECT_EQ(ItemCoinsCount::count(), coins + 45000);
    restart();
    EXPECT_EQ(MO::finishCount(), 0);
    EXPECT_EQ(MO::getDiceCount(), 3);
    EXPECT_EQ(MO::tickets(), 5);
    EXPECT_EQ(MO::collectBigReward(), 0);
    EXPECT_EQ(ItemCoinsCount::count(), coins + 45000);
}

TEST_F(MonopolyModelTest, BoxesAndStageRewardsHoldTheirCounts) {
    // These counts are checked by range, both ends included; the kinds further down have one fixed
    // count.
    for (int k : {7, 8, 9, 10}) {
        const int n = MO::boxRewardCount(k);
        EXPECT_GE(n, 10);
        EXPECT_LE(n, 15);
    }
    const int coins = MO::boxRewardCount(kItemCoins);
    EXPECT_GE(coins, 2000);
    EXPECT_LE(coins, 2599);
    EXPECT_EQ(MO::boxRewardCount(kItemUnlimitedLives), 30);
    for (int k : {0, 6, 12, 14}) EXPECT_EQ(MO::boxRewardCount(k), 1);
    const auto stage = MO::drawStageReward();
    EXPECT_EQ(stage[0].kind, kItemCoins);
    EXPECT_EQ(stage[0].count, 2000);
    EXPECT_GE(stage[1].kind, 0);
    EXPECT_LE(stage[1].kind, 5);
    EXPECT_EQ(stage[2].kind, kItemMonopolyDice);
}

}  // namespace
