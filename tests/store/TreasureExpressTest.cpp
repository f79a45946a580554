/*
 * Checks the treasure express model without its screen, then the buying of a full train through
 * the test host. Model tests load a nine-field record, call one operation and compare the fields
 * afterwards; the run's end time is stored apart from the record and decides whether a run is on.
 * In the buying tests a request keeps the set of prizes it was made for, and polling grants that
 * set once the host reports completion. The round's parity runs through it all, choosing the
 * product, price and prize amounts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/LevelProgress.h"
#include "core/StoreProduct.h"
#include "core/events/ActivitiesManager.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/LocalTime.h"
#include "host/TestHost.h"
#include "store/StoreSetUp.h"
#include "store/express/LayerSaleTreasureExpressComplete.h"
#include "store/express/TreasureExpress.h"
#include "support/CalendarFixture.h"
#include "support/CoreFixture.h"
#include "support/StoreFixture.h"

namespace {

using TE = TreasureExpress;

// Fields in order: tickets, refreshes, pointer slot, prize count, four seat slots, round. The load
// must follow the store, since the model works on its loaded copy.
void setRecord(const std::string& record) {
    engine::UserDefault::getInstance()->setStringForKey("treasure_express_config", record);
    TE::loadConfig();
}

// Built from the loaded fields, so it shows how a damaged string was read and not the string
// itself.
std::string record() {
    std::string text;
    for (int i = 0; i < TE::kRecordSize; ++i) text += (i ? "*" : "") + std::to_string(TE::config(i));
    return text;
}

// Starts each test at level 40, above the level 31 from which the express can run. Tests that loop
// over cases call fresh() again so that one case's cached state does not reach the next.
class TreasureExpressModelTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        fresh();
        setCurrentLevel(40);
    }
    // A new run of the program on the same store: cached state is read again.
    static void fresh() {
        engine::resetEngine();
        // Second 9 puts the express first in the calendar's rotation.
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 9);
        store::installStore();
    }
};

// When stored is false the end time is deleted and endFromNow is not used.
struct WindowCase {
    const char* name;
    bool stored;
    long long endFromNow;
    int left;
};

// A run is on while the time left is above 0 and at most 86400 s; otherwise the answer is -1. The
// upper bound matters when the clock is set back: an end 86401 s ahead cannot belong to a one-day
// run.
TEST_F(TreasureExpressModelTest, TheRunLastsOneDayAndEndsExactlyAtItsEnd) {
    const WindowCase cases[] = {
        {"never started", false, 0, -1}, {"ended", true, -1, -1},       {"ends now", true, 0, -1},
        {"last second", true, 1, 1},     {"a full day", true, 86400, 86400}, {"beyond a day", true, 86401, -1},
    };
    for (const auto& c : cases) {
        fresh();
        if (c.stored) store()->setDoubleForKey("treasure_express_endtime", static_cast<double>(getNowSecs() + c.endFromNow));
        else store()->deleteValueForKey("treasure_express_endtime");
        EXPECT_EQ(TE::getLeftTime(), c.left) << c.name;
    }
}

struct CalendarCase {
    const char* name;
    int level;
    long long lastEndFromNow;  // 0: no run yet
    bool starts;
};

// The calendar starts a run from level 31, not within five days of the last run's end.
TEST_F(TreasureExpressModelTest, TheCalendarStartsARunByLevelAndCooldown) {
    // Five days are 5 * 86400 = 432000 s, so one second less still blocks a start and exactly that
    // many allows it.
    const CalendarCase cases[] = {
        {"level 30", 30, 0, false},
        {"first run at 31", 31, 0, true},
        {"ended 431999 s ago", 40, -431999, false},
        {"ended 432000 s ago", 40, -432000, true},
        {"running", 40, 5000, false},
    };
    for (const auto& c : cases) {
        fresh();
        holdOtherEvents({kActivityTreasureExpress});
        setCurrentLevel(c.level);
        if (c.lastEndFromNow != 0)
            store()->setDoubleForKey("treasure_express_endtime", static_cast<double>(getNowSecs() + c.lastEndFromNow));
        else store()->deleteValueForKey("treasure_express_endtime");
        // Values unlike those of a new round, so a start shows as a full reset with round 6
        // becoming 7, and a refused start shows as no change at all.
        setRecord("3*0*5*4*2*8*0*1*6");
        ActivitiesManager::init();
        // A positive offset is the case of a run already on, which must keep its 5000 s and not be
        // extended to a full day.
        const bool running = c.lastEndFromNow > 0;
        EXPECT_EQ(TE::getLeftTime(), c.starts ? 86400 : (running ? 5000 : -1)) << c.name;
        EXPECT_EQ(record(), c.starts ? "10*1*8*0*0*0*0*0*7" : "3*0*5*4*2*8*0*1*6") << c.name;
        if (c.starts) { EXPECT_EQ(store()->getDoubleForKey("treasure_express_endtime", 0), getNowSecs() + 86400.0) << c.name; }
    }
}

TEST_F(TreasureExpressModelTest, AResetStartsTheNextRoundAtTheOtherPrice) {
    // Round 6 is even. The first reset makes it 7, odd, with product 33 and 50000 coins on slot 2;
    // the second makes it 8, even, with product 32 and 20000.
    setRecord("3*0*5*4*2*8*0*1*6");
    TE::reset();
    EXPECT_EQ(record(), "10*1*8*0*0*0*0*0*7");
    EXPECT_EQ(TE::product(), 33);
    EXPECT_EQ(TE::priceText(), "US$6.99");
    EXPECT_EQ(TE::getRewardCount(2), 50000);
    TE::reset();
    EXPECT_EQ(TE::product(), 32);
    EXPECT_EQ(TE::priceText(), "US$2.99");
    EXPECT_EQ(TE::getRewardCount(2), 20000);
}

// A string without a separator is dropped whole, so "17" does not become 17 tickets. Otherwise
// missing or unreadable fields become 0 on their own, and a number too large for an int stops at
// 2147483647.
TEST_F(TreasureExpressModelTest, ShortOrDamagedRecordsLoadAsZeros) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "0*0*0*0*0*0*0*0*0"},
        {"17", "0*0*0*0*0*0*0*0*0"},
        {"25*1", "25*1*0*0*0*0*0*0*0"},
        {"x*y*3", "0*0*3*0*0*0*0*0*0"},
        {"99999999999*1", "2147483647*1*0*0*0*0*0*0*0"},
    };
    for (const auto& [stored, loaded] : cases) {
        setRecord(stored);
        EXPECT_EQ(record(), loaded) << stored;
    }
}

struct SpinCase {
    int tickets;
    int prizes;
    TE::SpinRefusal refusal;
    int ticketsAfter;
};

// Ten tickets with three prizes is the tightest spin allowed: it uses the last tickets and the
// last seat. A refusal takes no tickets.
TEST_F(TreasureExpressModelTest, ASpinCostsTenTicketsAndNeedsAFreeSeat) {
    const SpinCase cases[] = {
        {9, 0, TE::SpinRefusal::FewTickets, 9},
        {10, 3, TE::SpinRefusal::None, 0},
        {25, 0, TE::SpinRefusal::None, 15},
        {50, 4, TE::SpinRefusal::TrainFull, 50},
    };
    for (const auto& c : cases) {
        setRecord(std::to_string(c.tickets) + "*1*8*" + std::to_string(c.prizes) + "*0*0*0*0*1");
        EXPECT_EQ(TE::takeSpin(), c.refusal) << c.tickets;
        EXPECT_EQ(TE::getTickets(), c.ticketsAfter) << c.tickets;
    }
}

// The stop is (start + 25 + draw) modulo the 12 slots: 5 + 25 + 0 = 30 gives 6, and 0 + 25 + 13 =
// 38 gives 2.
TEST_F(TreasureExpressModelTest, APointerRunMakesTwentyFiveMovesMoreThanItsDraw) {
    EXPECT_EQ(TE::stopSlot(5, 0), 6);
    EXPECT_EQ(TE::stopSlot(5, 11), 5);
    EXPECT_EQ(TE::stopSlot(0, 13), 2);
    EXPECT_EQ(TE::stopSlot(11, 8), 8);
}

struct DrawCase {
    const char* name;
    const char* record;
    int minCoinShare, maxCoinShare;  // percent of 600 spins stopping on slot 2 or 8
};

// The third prize of a set is a coin slot half the time (plus the plain draw's share) when the
// first two were not; the fourth is always one when none of the first three was.
TEST_F(TreasureExpressModelTest, TheDrawForcesCoinSlotsLateInASetWithoutCoins) {
    // Two of twelve slots hold coins, so a plain draw hits one about 17 % of the time. With half
    // the draws forced it is 50 + 17 / 2, about 58 %. The ranges leave room for chance around
    // these two figures; the forced fourth prize has none.
    const DrawCase cases[] = {
        {"first prize", "50*1*3*0*0*0*0*0*1", 8, 26},
        {"two without coins", "50*1*3*2*4*11*0*0*1", 48, 70},
        {"two with coins", "50*1*3*2*2*11*0*0*1", 8, 26},
        {"three without coins", "50*1*3*3*4*11*0*0*1", 100, 100},
        {"three with coins", "50*1*3*3*4*8*0*0*1", 8, 26},
    };
    engine::RandomSource::get().fixSeed(7);
    for (const auto& c : cases) {
        setRecord(c.record);
        int coins = 0;
        for (int i = 0; i < 600; ++i) {
            // Each of the 12 starting slots is used 50 times, so the share does not hang on where
            // the pointer stood. No prize is landed in the loop, so the draw sees the same seats
            // throughout.
            const int p = i % 12;
            const int stop = TE::stopSlot(p, TE::drawSteps(p));
            coins += stop == 2 || stop == 8;
        }
        EXPECT_GE(coins * 100 / 600, c.minCoinShare) << c.name;
        EXPECT_LE(coins * 100 / 600, c.maxCoinShare) << c.name;
    }
}

// Landing a prize writes the seat and the count; tickets and pointer slot stay as they were, as
// paying for a spin is takeSpin's part.
TEST_F(TreasureExpressModelTest, PrizesTakeTheSeatsInOrderAndTheSameSlotMayComeTwice) {
    setRecord("40*1*8*0*0*0*0*0*1");
    for (int s : {5, 5, 2, 9}) TE::landPrize(s);
    EXPECT_EQ(record(), "40*1*8*4*5*5*2*9*1");
    // The train is full, so a fifth prize is ignored rather than written past the seats.
    TE::landPrize(7);
    EXPECT_EQ(record(), "40*1*8*4*5*5*2*9*1");
}

struct RefreshCase {
    const char* name;
    int prizes, refreshes, coins;
    TE::RefreshResult result;
    int coinsAfter, refreshesAfter, prizesAfter;
};

// The refresh count goes on below zero: 1 to 0 is free, then 0 to -1 and -1 to -2 cost 2000 each.
// A train that is not full is refused without using up the free refresh or any coins.
TEST_F(TreasureExpressModelTest, ARefreshIsFreeOnceThenCostsTwoThousandCoins) {
    using R = TE::RefreshResult;
    const RefreshCase cases[] = {
        {"free", 4, 1, 0, R::Free, 0, 0, 0},
        {"exactly the price", 4, 0, 2000, R::Paid, 0, -1, 0},
        {"one over the price", 4, -1, 2001, R::Paid, 1, -2, 0},
        {"one short", 4, 0, 1999, R::NeedCoins, 1999, 0, 4},
        {"train not full", 3, 1, 5000, R::NotFull, 5000, 1, 3},
    };
    for (const auto& c : cases) {
        setRecord("0*" + std::to_string(c.refreshes) + "*8*" + std::to_string(c.prizes) + "*1*2*3*4*1");
        // Adds the difference, which brings the balance to exactly c.coins whatever the last case
        // left.
        ItemCoinsCount::addCount(c.coins - ItemCoinsCount::count());
        EXPECT_EQ(TE::refresh(), c.result) << c.name;
        EXPECT_EQ(ItemCoinsCount::count(), c.coinsAfter) << c.name;
        EXPECT_EQ(TE::getRefreshes(), c.refreshesAfter) << c.name;
        EXPECT_EQ(TE::getPrizeCount(), c.prizesAfter) << c.name;
        // A refresh empties the train through the prize count; the old slot number stays in its
        // seat. Read a seat only below that count.
        EXPECT_EQ(TE::getWonSlot(0), 1) << c.name;
    }
}

// Buying a full train through the host, granted by the poll.
class TreasureExpressBuyTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 9);
        setCurrentLevel(40);
    }
    // A full train of the round: seats on slots 0 (five cards), 2 (coins), 5 (undo) and 5 again.
    void fillTrain(int round) {
        setRecord("0*1*5*4*0*2*5*5*" + std::to_string(round));
    }
    struct Owned {
        int fiveCards, coins, undo;
    };
    // Item 1 is the five cards and item 2 the undo. Tests compare two of these snapshots, so
    // starting stocks do not matter.
    Owned owned() const { return {ItemManager::getCount(1), ItemCoinsCount::count(), ItemManager::getCount(2)}; }
    LayerSaleTreasureExpressComplete* popup() const {
        return find<LayerSaleTreasureExpressComplete>("LayerSaleTreasureExpressComplete");
    }
};

// The message is the product number plus 50, and grants is how often the set is paid: 0 or 1.
struct BuyCase {
    const char* name;
    int round;
    std::vector<host::PurchaseOutcome> script;
    bool restartBeforeCompletion;
    bool newRunBeforeCompletion;
    int message;
    int grants;
};

TEST_F(TreasureExpressBuyTest, AFullTrainIsGrantedOnceWithTheSetItWasBoughtWith) {
    using O = host::PurchaseOutcome;
    const BuyCase cases[] = {
        {"even round", 2, {O::Complete}, false, false, 82, 1},
        {"odd round", 3, {O::Complete}, false, false, 83, 1},
        {"cancelled", 2, {O::Cancel}, false, false, 82, 0},
        {"failed", 3, {O::Fail}, false, false, 83, 0},
        {"reported twice", 2, {O::CompleteTwice}, false, false, 82, 1},
        {"completed after a restart", 3, {O::Hold}, true, false, 83, 1},
        {"a new run began before the grant", 2, {O::Hold}, false, true, 82, 1},
    };
    for (const auto& c : cases) {
        // Begins each case from a restarted program, with the host's records cleared so that
        // messages holds this case's request alone.
        restart();
        host_.clearRecords();
        // Each case on its own: an earlier cancelled request would still be open.
        for (int product : {32, 33}) store()->deleteValueForKey(("item_requested" + std::to_string(product)).c_str());
        fillTrain(c.round);
        const Owned before = owned();
        for (O o : c.script) host_.scriptPurchase(o);
        ASSERT_TRUE(TE::requestBuy()) << c.name;
        EXPECT_EQ(host_.messages, (std::vector<int>{c.message})) << c.name;
        // The reset empties the seats and moves to the odd round 3, yet the grant must still
        // follow round 2, in which the train was bought.
        if (c.newRunBeforeCompletion) TE::reset();
        if (c.restartBeforeCompletion) restart();
        // A held purchase is not reported until this call, which leaves room for the restart or
        // the new run in between.
        if (c.restartBeforeCompletion || c.newRunBeforeCompletion) host_.completeHeld();
        // One poll would do for the grant; the further ones would expose a second payment, above
        // all when the host reports completion twice.
        for (int i = 0; i < 3; ++i) poll();
        const Owned after = owned();
        const bool odd = c.round % 2 != 0;
        EXPECT_EQ(after.fiveCards - before.fiveCards, c.grants * (odd ? 3 : 1)) << c.name;
        EXPECT_EQ(after.coins - before.coins, c.grants * (odd ? 50000 : 20000)) << c.name;
        // Two seats carry the undo, so an even round pays 2 * 5 and an odd one 2 * 10.
        EXPECT_EQ(after.undo - before.undo, c.grants * (odd ? 20 : 10)) << c.name;
        // Granted trains leave at once, whether the screen is open or not; the others stay.
        EXPECT_EQ(TE::getPrizeCount(), c.grants == 1 || c.newRunBeforeCompletion ? 0 : 4) << c.name;
        ASSERT_EQ(popup() != nullptr, c.grants == 1) << c.name;
        if (popup() != nullptr) {
            EXPECT_EQ(popup()->shownPrizes(), 4) << c.name;
            // Removed so that the next case does not find this popup and take it for its own.
            scene->removeChildByName("LayerSaleTreasureExpressComplete");
        }
        // Message minus 50 is the product; no request for it may stay open, whether it was paid,
        // cancelled or failed.
        EXPECT_EQ(pendingPurchases(c.message - 50), 0) << c.name;
    }
}

// Two trains of one product asked for before either is paid: each grants its own set, once.
TEST_F(TreasureExpressBuyTest, TwoTrainsBoughtTogetherGrantTheirOwnSets) {
    fillTrain(2);  // five cards, coins and two undos
    host_.scriptPurchase(host::PurchaseOutcome::Hold);
    ASSERT_TRUE(TE::requestBuy());
    // Replaces the train while the first request is still held. Rounds 2 and 4 are both even, so
    // the two requests share product 32 and differ just in their sets.
    setRecord("0*1*5*4*2*2*2*2*4");  // the next even round: four coin seats
    host_.scriptPurchase(host::PurchaseOutcome::Hold);
    ASSERT_TRUE(TE::requestBuy());
    ASSERT_EQ(host_.messages, (std::vector<int>{82, 82}));
    const Owned before = owned();
    EXPECT_EQ(host_.completeHeld(), 2);
    for (int i = 0; i < 3; ++i) poll();
    const Owned after = owned();
    EXPECT_EQ(after.fiveCards - before.fiveCards, 1);
    EXPECT_EQ(after.undo - before.undo, 10);
    // The first train has one coin seat and the second has four, at 20000 each: 100000 in all.
    EXPECT_EQ(after.coins - before.coins, 20000 + 4 * 20000);
    EXPECT_EQ(pendingPurchases(32), 0);
    EXPECT_EQ(TE::getPrizeCount(), 0) << "the train on the screen was paid";
}

// A request whose stored set was damaged pays only the seats that name a wheel slot.
TEST_F(TreasureExpressBuyTest, ADamagedStoredSetPaysOnlyItsValidSeats) {
    fillTrain(1);
    host_.scriptPurchase(host::PurchaseOutcome::Complete);
    ASSERT_TRUE(TE::requestBuy());
    ASSERT_EQ(host_.requests.size(), 1u);
    // Overwrites the set kept for this request, whose first field is the round and the rest are
    // seats. 99 and -3 lie outside the wheel and "x9" is no number, which leaves slot 5.
    store()->setStringForKey(("purchase_context" + std::to_string(host_.requests[0].requestId)).c_str(),
                             "1*99*-3*x9*5");
    const Owned before = owned();
    poll();
    const Owned after = owned();
    // Round 1 is odd, so the one valid undo seat pays 10. Unchanged five cards show that "x9" was
    // skipped and not read as slot 0.
    EXPECT_EQ(after.undo - before.undo, 10);
    EXPECT_EQ(after.fiveCards, before.fiveCards);
    EXPECT_EQ(after.coins, before.coins);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->shownPrizes(), 1);
    // Not the set on the train: it stays for the player to buy or refresh.
    EXPECT_EQ(TE::getPrizeCount(), 4);
}

// With three of four seats taken the request is refused before any message reaches the host.
TEST_F(TreasureExpressBuyTest, OnlyAFullTrainCanBeAskedFor) {
    setRecord("0*1*5*3*0*2*5*0*2");
    EXPECT_FALSE(TE::requestBuy());
    EXPECT_TRUE(host_.messages.empty());
}

}  // namespace
