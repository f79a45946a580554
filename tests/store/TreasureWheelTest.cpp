/*
 * Checks the treasure wheel sale first as a model, through its stored strings and counters, and
 * then as a screen, through taps, scripted purchases and timed frames. A granted purchase adds a
 * pending spin, a spin uses one up, pays boosters and coins and may mark a segment, and the marks
 * steer later draws and the choice of leave prompt. That state lives in the store and outlasts a
 * restart, so tests that loop over cases reset or overwrite it for each one. Both fixtures pin the
 * clock, which lets the remaining time be compared to the second.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/GameClock.h"
#include "core/GameItem.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "core/StoreProduct.h"
#include "core/StringPool.h"
#include "core/events/ActivitiesManager.h"
#include "engine/base/NotificationCenter.h"
#include "engine/platform/LocalTime.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "store/wheel/LayerSaleTreasureWheel.h"
#include "store/wheel/TreasureWheel.h"
#include "store/wheel/TreasureWheelPopups.h"
#include "support/CoreFixture.h"
#include "support/StoreFixture.h"

namespace {

void setMarks(const std::string& marks) { engine::UserDefault::getInstance()->setStringForKey("treasure_wheel_elite", marks); }
std::string marks() { return engine::UserDefault::getInstance()->getStringForKey("treasure_wheel_elite", "<none>"); }
std::set<int> markedSet() {
    std::set<int> s;
    for (int i = 0; i < TreasureWheel::kSegments; ++i)
        if (TreasureWheel::isMarked(i)) s.insert(i);
    return s;
}

class WheelModelTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        setCurrentLevel(40);
    }
    // Writes the same end moment both straight to the store and through setEndTime, after the
    // reset has cleared the way for a new sale.
    void startSale(int endFromNow) {
        TreasureWheel::reset();
        store()->setDoubleForKey("treasure_wheel_endtime", static_cast<double>(getNowSecs() + endFromNow));
        TreasureWheel::setEndTime(getNowSecs() + endFromNow);
    }
};

struct MarksCase {
    const char* stored;
    std::set<int> marked;
};

// Segment 0 counts as marked whatever its field says; a field marks when it is a number but 0.
TEST_F(WheelModelTest, MarksReadFromTheirFields) {
    // A field's position is its segment, so the 1 in 0*0*0*1 marks segment 3. 2 and -1 mark as
    // well as 1 does, while x and 1a are no numbers and don't. Fields past the eighth are ignored.
    const MarksCase cases[] = {
        {"", {0}},
        {"0*0*0*1", {0, 3}},
        {"0*1*1*1*1*1*1*1", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"0*x*2*1a*-1", {0, 2, 4}},
        {"1*0*0*0*0*0*0*0*1*1", {0}},
    };
    for (const auto& c : cases) {
        setMarks(c.stored);
        EXPECT_EQ(markedSet(), c.marked) << c.stored;
        EXPECT_EQ(TreasureWheel::countMarked(), static_cast<int>(c.marked.size())) << c.stored;
    }
}

TEST_F(WheelModelTest, MarkingWritesAllEightFieldsKeepingTheOthers) {
    // Missing fields are filled with 0 and surplus ones dropped. The 5 stays a 5 and isn't evened
    // out to 1, and segment 0 keeps its stored 0 although it counts as marked.
    const std::pair<const char*, const char*> cases[] = {
        {"", "0*0*0*1*0*0*0*0"},
        {"0*5", "0*5*0*1*0*0*0*0"},
        {"0*0*0*0*0*0*0*0*9", "0*0*0*1*0*0*0*0"},
    };
    for (const auto& c : cases) {
        setMarks(c.first);
        TreasureWheel::markSegment(3);
        EXPECT_EQ(marks(), c.second) << c.first;
    }
}

// The first three spins of a sale land on new segments, the fourth on a marked one; the draw
// ends even on a wheel that a damaged store marks through.
TEST_F(WheelModelTest, DrawRulesHoldAndEndOnAFullyMarkedWheel) {
    // The draw is random, so the rules are tried over many rounds. Segments 0, 1 and 3 are marked,
    // which leaves five for the first three purchases. Drawing alone must not mark: isMarked is
    // asked after the draw and would otherwise be true.
    for (int round = 0; round < 200; ++round) {
        setMarks("0*1*0*1");
        for (int purchase = 1; purchase <= 3; ++purchase)
            EXPECT_FALSE(TreasureWheel::isMarked(TreasureWheel::drawBoosterSegment(purchase)));
        EXPECT_TRUE(TreasureWheel::isMarked(TreasureWheel::drawBoosterSegment(4)));
    }
    // Purchases 1 to 3 want an unmarked segment and there is none here, so a draw that retried
    // until it found one would hang. A valid index is all that is asked.
    setMarks("1*1*1*1*1*1*1*1");
    for (int purchase = 1; purchase <= 6; ++purchase) {
        const int segment = TreasureWheel::drawBoosterSegment(purchase);
        EXPECT_GE(segment, 0);
        EXPECT_LT(segment, 8);
    }
}

// A whole sale of four bought spins: new segments pay their own count, the fourth pays 100.
TEST_F(WheelModelTest, ASaleOfFourSpinsPaysAndMarksByTheTable) {
    startSale(86400);
    for (int spin = 1; spin <= 4; ++spin) {
        SCOPED_TRACE(spin);
        TreasureWheel::setBought();
        const int boosters = ItemManager::getCount(kItemFiveMoreCards);
        const int coins = ItemCoinsCount::count();
        TreasureWheel::Spin result;
        ASSERT_TRUE(TreasureWheel::spin(result));
        EXPECT_FALSE(TreasureWheel::hasSpin());
        EXPECT_EQ(result.newMark, spin <= 3);
        const int expected = spin <= 3 ? TreasureWheel::rewardBoosterCount[result.boosterSegment] : 100;
        EXPECT_EQ(result.boosters, expected);
        EXPECT_EQ(ItemManager::getCount(kItemFiveMoreCards), boosters + expected);
        EXPECT_EQ(ItemCoinsCount::count(), coins + TreasureWheel::rewardCoinsCount[result.coinSegment]);
        // The extra 1 is segment 0, marked from the start. The count runs 2, 3, 4 and stays at 4,
        // because the fourth spin lands on a segment that already has its mark.
        EXPECT_EQ(TreasureWheel::countMarked(), std::min(spin, 3) + 1);
    }
    TreasureWheel::Spin none;
    EXPECT_FALSE(TreasureWheel::spin(none));
}

// A purchase granted while a spin waits adds a second spin; each is drawn under its own number.
TEST_F(WheelModelTest, ASecondPurchaseWhileASpinWaitsIsKept) {
    startSale(86400);
    TreasureWheel::setBought();
    TreasureWheel::setBought();
    EXPECT_EQ(TreasureWheel::pendingSpins(), 2);
    EXPECT_EQ(TreasureWheel::getBoughtTimes(), 2);
    TreasureWheel::Spin first, second;
    ASSERT_TRUE(TreasureWheel::spin(first));
    ASSERT_TRUE(TreasureWheel::spin(second));
    EXPECT_TRUE(first.newMark);
    EXPECT_TRUE(second.newMark);
    // Both purchases fall under the rule of the first three, and the second draw already sees the
    // mark the first spin left, so the segments must differ.
    EXPECT_NE(first.boosterSegment, second.boosterSegment);
    EXPECT_FALSE(TreasureWheel::hasSpin());
}

// One stored sale and what the model says of it. left is in seconds, with -1 when no sale runs;
// due tells whether the queue should open the wheel by itself.
struct ShowCase {
    const char* name;
    long long endFromNow;  // 0: never stored
    int shown;
    int left;
    bool due;
};

TEST_F(WheelModelTest, TheSaleRunsItsDayAndTheQueueOpensItOnce) {
    const ShowCase cases[] = {
        {"no sale", 0, 0, -1, false},
        {"just started", 86400, 0, 86400, true},
        {"shown", 86400, 1, 86400, false},
        {"last second", 1, 0, 1, true},
        {"ended", 0 - 1, 0, -1, false},
        {"ends now", 0 + 0, 0, -1, false},
        {"beyond its window", 86401, 0, -1, false},
    };
    for (const auto& c : cases) {
        engine::resetEngine();
        store()->deleteValueForKey("treasure_wheel_endtime");
        // The end time goes straight into the store, past setEndTime, so getLeftTime has to judge
        // it alone. 86400 seconds ahead is accepted, while 86401 is more than a sale can have left
        // and reads as no sale.
        if (c.endFromNow != 0) store()->setDoubleForKey("treasure_wheel_endtime", static_cast<double>(getNowSecs() + c.endFromNow));
        setIntValue(keys::treasure_wheel_canshow, c.shown);
        EXPECT_EQ(TreasureWheel::getLeftTime(), c.left) << c.name;
        EXPECT_EQ(TreasureWheel::shouldAutoShow(), c.due) << c.name;
    }
}

// The calendar starts a sale from level 31 and a new sale starts from zero.
TEST_F(WheelModelTest, TheCalendarStartsAFreshSale) {
    store::installStore();
    // Leftovers of an earlier sale: purchases, the shown flag and marks on segments 1 and 2. The
    // new sale has to clear each of them, which leaves segment 0 as the one mark counted below.
    setIntValue(keys::treasure_wheel_bought_times, 5);
    setIntValue(keys::treasure_wheel_canshow, 1);
    setMarks("0*1*1");
    ASSERT_TRUE(ActivitiesManager::tryStart(kActivityTreasureWheel, 31, 86400, 432000));
    ActivitiesManager::startEvents();
    TreasureWheel::reset();
    EXPECT_EQ(TreasureWheel::getLeftTime(), 86400);
    EXPECT_EQ(TreasureWheel::getBoughtTimes(), 0);
    EXPECT_EQ(TreasureWheel::countMarked(), 1);
    EXPECT_TRUE(TreasureWheel::shouldAutoShow());
}

class WheelScreenTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        setCurrentLevel(40);
        TreasureWheel::reset();
        TreasureWheel::setEndTime(getNowSecs() + 86400);
    }
    // Runs 60 frames so the opened layer can settle before it is tapped. The result is null if the
    // wheel isn't there, so callers assert on it.
    LayerSaleTreasureWheel* openWheel() {
        openLayer(kLayerTreasureWheel, LayerSaleTreasureWheel::nodeName());
        frames(60);
        return wheel();
    }
    LayerSaleTreasureWheel* wheel() const { return find<LayerSaleTreasureWheel>(LayerSaleTreasureWheel::nodeName()); }
    // The outcome is scripted before the tap because the tap sends the request; poll then lets the
    // game take in the host's answer.
    void buyOnce(engine::ui::Button* button, host::PurchaseOutcome outcome) {
        host_.scriptPurchase(outcome);
        tap(button);
        poll();
    }
};

struct PurchaseCase {
    const char* name;
    std::vector<host::PurchaseOutcome> outcomes;
    bool restartBeforeCompletion;
    int pending;
    int bought;
};

// Request -> host completes -> grant -> the open wheel shows the pending spin.
TEST_F(WheelScreenTest, BoughtSpinsAreGrantedOnceEach) {
    using host::PurchaseOutcome;
    const PurchaseCase cases[] = {
        {"complete", {PurchaseOutcome::Complete}, false, 1, 1},
        {"reported twice", {PurchaseOutcome::CompleteTwice}, false, 1, 1},
        {"cancelled", {PurchaseOutcome::Cancel}, false, 0, 0},
        {"failed", {PurchaseOutcome::Fail}, false, 0, 0},
        {"two while one waits", {PurchaseOutcome::Complete, PurchaseOutcome::Complete}, false, 2, 2},
        {"completed after a restart", {PurchaseOutcome::Hold}, true, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        TreasureWheel::reset();
        TreasureWheel::setEndTime(getNowSecs() + 86400);
        LayerSaleTreasureWheel* layer = openWheel();
        ASSERT_NE(layer, nullptr);
        host_.clearRecords();
        // The first from the wheel's buy button, a second one as a leave prompt sends it.
        buyOnce(layer->buyButton(), c.outcomes.front());
        // The wheel's buy button is hidden while a spin waits, so further purchases are requested
        // directly.
        for (size_t i = 1; i < c.outcomes.size(); ++i) {
            host_.scriptPurchase(c.outcomes[i]);
            requestPurchase(TreasureWheel::kProduct);
            poll();
        }
        // The request is still held when the game restarts, so the grant must work without the
        // screen that asked for it. The old layer pointer belongs to the time before the restart,
        // hence the wheel is opened again.
        if (c.restartBeforeCompletion) {
            restart();
            host_.completeHeld();
            poll();
            layer = openWheel();
            ASSERT_NE(layer, nullptr);
        }
        poll();
        // One message 62 goes out per request, whatever its outcome: a purchase reported twice
        // still has one, two purchases have two.
        EXPECT_EQ(host_.messages, std::vector<int>(c.restartBeforeCompletion ? 1 : c.outcomes.size(), 62));
        EXPECT_EQ(TreasureWheel::pendingSpins(), c.pending);
        EXPECT_EQ(TreasureWheel::getBoughtTimes(), c.bought);
        EXPECT_EQ(pendingPurchases(TreasureWheel::kProduct), 0);
        EXPECT_EQ(layer->buyButton()->isVisible(), c.pending == 0);
        restart();
        EXPECT_EQ(TreasureWheel::pendingSpins(), c.pending) << "after a restart";
    }
}

// A spin locks both buttons, pays at the draw, shows its prizes, and the mark lands after the
// result popup closes; only then do the buttons come back.
TEST_F(WheelScreenTest, ASpinPaysShowsItsPrizesAndMarksTheSegment) {
    TreasureWheel::setBought();
    LayerSaleTreasureWheel* layer = openWheel();
    ASSERT_NE(layer, nullptr);
    const int coins = ItemCoinsCount::count();
    tap(layer->spinButton());
    ASSERT_TRUE(layer->isSpinning());
    // The result is fixed at the tap, so the prizes can be checked here while the discs have yet
    // to turn.
    const TreasureWheel::Spin spin = layer->lastSpin();
    EXPECT_EQ(ItemCoinsCount::count(), coins + TreasureWheel::rewardCoinsCount[spin.coinSegment]);
    EXPECT_FALSE(layer->spinButton()->isEnabled());
    EXPECT_FALSE(layer->closeButton()->isEnabled());
    EXPECT_FALSE(layer->segmentMark(spin.boosterSegment)->isVisible()) << "not before the flight";
    seconds(5.6f);
    auto* result = find<LayerSaleTreasureWheelComplete>("LayerSaleTreasureWheelComplete");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->boostersText()->getString(), "x" + std::to_string(spin.boosters));
    // 4320 is twelve full turns, and each of the eight segments takes 45 degrees off: segment 3
    // stops at 4320 - 135 = 4185.
    EXPECT_EQ(layer->boosterDisc()->getRotation(), 4320.0f - 45.0f * spin.boosterSegment);
    tap(result->closeButton());
    seconds(1.0f);
    EXPECT_TRUE(layer->isSpinning());
    seconds(3.5f);
    EXPECT_FALSE(layer->isSpinning());
    EXPECT_TRUE(layer->segmentMark(spin.boosterSegment)->isVisible());
    // A marked segment now offers 100, the amount the model pays when a later spin lands on it.
    EXPECT_EQ(layer->segmentCount(spin.boosterSegment)->getString(), "x100");
    EXPECT_TRUE(layer->spinButton()->isEnabled());
    EXPECT_TRUE(layer->closeButton()->isEnabled());
}

// The first close asks with the prompt the marks choose; the second closes and moves the queue.
TEST_F(WheelScreenTest, TheFirstCloseAsksAndTheSecondCloses) {
    const std::pair<const char*, bool> cases[] = {{"", false}, {"0*1", true}};
    for (const auto& c : cases) {
        restart();
        setMarks(c.first);
        LayerSaleTreasureWheel* layer = openWheel();
        ASSERT_NE(layer, nullptr);
        int posted = 0;
        // The lambda holds a reference to this round's posted, so the observer is removed at the
        // end of the loop body; left in place, it would write to a variable that is gone.
        engine::NotificationCenter::getInstance()->addObserver(this, "check_show_layer", [&posted] { ++posted; });
        tap(layer->closeButton());
        frames(30);
        const bool rewards = find<LayerSaleTreasureWheelLeaveRewards>(getPoolString(pool::treasure_wheel_leave_rewards_layer)) != nullptr;
        const bool plain = find<LayerSaleTreasureWheelLeave>(getPoolString(pool::treasure_wheel_leave_layer)) != nullptr;
        EXPECT_EQ(rewards, c.second) << c.first;
        EXPECT_EQ(plain, !c.second) << c.first;
        // The first close only asks, so the queue must not move on yet. The one post is expected
        // once the wheel itself has closed.
        EXPECT_EQ(posted, 0);
        EXPECT_NE(wheel(), nullptr);
        // The prompt's dim layer covers the wheel: its own close goes first.
        if (auto* prompt = find<LayerSaleTreasureWheelLeaveRewards>(getPoolString(pool::treasure_wheel_leave_rewards_layer)))
            tap(prompt->closeButton());
        if (auto* prompt = find<LayerSaleTreasureWheelLeave>(getPoolString(pool::treasure_wheel_leave_layer)))
            tap(prompt->closeButton());
        seconds(0.5f);
        tap(layer->closeButton());
        seconds(0.5f);
        EXPECT_EQ(wheel(), nullptr);
        EXPECT_EQ(posted, 1);
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
    }
}

// A spin bought from a leave prompt closes it: the first at once, the second with its animation.
TEST_F(WheelScreenTest, AGrantedSpinTakesTheLeavePromptAway) {
    const std::pair<const char*, bool> cases[] = {{"", false}, {"0*1", true}};
    for (const auto& c : cases) {
        restart();
        setMarks(c.first);
        LayerSaleTreasureWheel* layer = openWheel();
        ASSERT_NE(layer, nullptr);
        tap(layer->closeButton());
        frames(30);
        // Either prompt may be the open one, so its buy button is taken from whichever is found;
        // the assert below fails if neither opened.
        engine::ui::Button* buy = nullptr;
        if (auto* p = find<LayerSaleTreasureWheelLeaveRewards>(getPoolString(pool::treasure_wheel_leave_rewards_layer))) buy = p->buyButton();
        if (auto* p = find<LayerSaleTreasureWheelLeave>(getPoolString(pool::treasure_wheel_leave_layer))) buy = p->buyButton();
        ASSERT_NE(buy, nullptr);
        buyOnce(buy, host::PurchaseOutcome::Complete);
        seconds(0.5f);
        EXPECT_EQ(find<engine::Node>(getPoolString(pool::treasure_wheel_leave_layer)), nullptr);
        EXPECT_EQ(find<engine::Node>(getPoolString(pool::treasure_wheel_leave_rewards_layer)), nullptr);
        EXPECT_TRUE(TreasureWheel::hasSpin());
        EXPECT_FALSE(layer->buyButton()->isVisible());
    }
}

}  // namespace
