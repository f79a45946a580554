/*
 * Drives the level quest through its whole cycle: cards earn points, the points are counted into
 * progress, a reached target pays its reward, and a new quest takes over. Target, progress, end
 * time and reward live in the key-value store, while uncounted points and the welcome-back index
 * sit in Q::state(). The tests write both directly and then call the quest. Most tests loop over
 * cases within one fixture, so each pass must first rewrite the values it depends on.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "cardgame/LevelSession.h"
#include "cardgame/quest/LevelQuest.h"
#include "core/GameClock.h"
#include "core/GameItem.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/LocalTime.h"
#include "names/KeyNames.h"
#include "support/CoreFixture.h"

namespace {

using Q = cardgame::LevelQuest;
using Kind = Q::Step::Kind;

// Clock and random seed are fixed, so drawn targets, suits and rewards repeat from run to run.
// Level 30 lies above level 20, where quest points start.
class LevelQuestTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::LocalTime::setLocal(2026, 6, 10, 12, 0, 0);
        engine::RandomSource::get().fixSeed(11);
        setCurrentLevel(30);
        now = getNowSecs();
    }
    // A running quest of the given suit, progress and target, with a coins reward.
    void runningQuest(int type, int progress, int target, int next = 0, int rewardCoins = 2000) {
        setIntValue(keys::quest_type, type);
        // An hour ahead keeps the quest running; a past end time, or one more than two days off,
        // would make it count as ended.
        setIntValue(keys::quest_end_time, now + 3600);
        Q::setTarget(target);
        Q::setProgress(progress);
        // 0 means no next target has been drawn yet, so the target rule picks one when it is
        // needed.
        setIntValue(keys::quest_next_finish_count, next);
        setIntValue(keys::quest_reward_item, kItemCoins);
        setIntValue(keys::quest_reward_item_count, rewardCoins);
    }
    int now = 0;
};

// number is zero-based, so a card is worth number + 1, capped at 10: number 8 earns 9, and number
// 12 earns 10 rather than 13.
struct CardCase {
    const char* name;
    int level, questType, cardType, number;
    bool counts;
    int points;
};

TEST_F(LevelQuestTest, PlayedCardsEarnTheirFaceValueForTheQuestSuitFromLevel20) {
    // The last row stores suit 7 and plays a card of type 7: a match alone earns nothing when the
    // suit is outside 0 to 3.
    const CardCase cases[] = {
        {"ace", 30, 1, 1, 0, true, 1},
        {"nine", 30, 1, 1, 8, true, 9},
        {"ten", 30, 1, 1, 9, true, 10},
        {"king", 30, 1, 1, 12, true, 10},
        {"other suit", 30, 1, 2, 12, false, 0},
        {"special card", 30, 1, 5, 3, false, 0},
        {"level 19", 19, 1, 1, 12, false, 0},
        {"level 20", 20, 1, 1, 4, true, 5},
        {"no quest yet", 30, -1, 0, 4, false, 0},
        {"stored suit out of range", 30, 7, 7, 4, false, 0},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Points add up across calls, so without this reset a case would also see the points of
        // the one before.
        Q::state().tempCount = 0;
        setCurrentLevel(c.level);
        setIntValue(keys::quest_type, c.questType);
        EXPECT_EQ(Q::addQuestProgress(c.cardType, c.number), c.counts);
        EXPECT_EQ(Q::state().tempCount, c.points);
    }
}

// finish is the target of the previous quest, 0 if there was none. endOffset is in seconds from
// now, and storedNext is a target already drawn, or 0.
struct TargetCase {
    const char* name;
    int finish, endOffset, storedNext;
    std::set<int> allowed;
};

TEST_F(LevelQuestTest, TargetsRun50To150ThenRandomAndStayFixedUntilConsumed) {
    // The two loops give 200 to 600 in hundreds and 100 to 200 in fifties. They share 200, so the
    // set holds seven targets.
    std::set<int> random;
    for (int b = 0; b < 5; ++b) random.insert(b * 100 + 200);
    for (int b = 0; b < 3; ++b) random.insert(b * 50 + 100);
    // 172801 is one second over two days. 340 is not among the random targets, so getting it back
    // shows that the stored draw was used.
    const TargetCase cases[] = {
        {"first quest ever", 0, 0, 0, {50}},
        {"after 50", 50, 3600, 0, {100}},
        {"after 100", 100, 3600, 0, {150}},
        {"after 150, running", 150, 3600, 0, random},
        {"no quest running", 150, -5, 0, {80, 100}},
        {"clock moved back", 150, 172801, 0, {80, 100}},
        {"already drawn", 150, 3600, 340, {340}},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Q::setTarget(c.finish);
        setIntValue(keys::quest_end_time, c.finish == 0 ? 0 : now + c.endOffset);
        setIntValue(keys::quest_next_finish_count, c.storedNext);
        const int drawn = Q::nextTarget(false);
        EXPECT_TRUE(c.allowed.count(drawn)) << drawn;
        EXPECT_EQ(Q::nextTarget(false), drawn) << "kept until consumed";
        // Passing true still returns the stored draw but clears it, so the following quest draws
        // afresh.
        EXPECT_EQ(Q::nextTarget(true), drawn);
        // The default of -1 tells a stored 0 from a key that is absent.
        EXPECT_EQ(getIntValue(keys::quest_next_finish_count, -1), 0);
    }
}

struct NewQuestCase {
    const char* name;
    int storedType, endOffset, next;
    bool keepsEndAndSuit;
    std::set<int> rewardRows;  // rows of the reward table the new quest may take
};

TEST_F(LevelQuestTest, NewQuestsKeepARunningEndTimeAndTakeARewardOfTheirTargetBand) {
    // Item and count of each reward, grouped by target: rows 0 to 6 serve the cases up to 150,
    // rows 7 to 9 the 250 case and rows 10 to 13 the 450 case.
    const int rows[14][2] = {{9, 10}, {7, 15},   {2, 2},   {11, 2000}, {15, 15}, {5, 2},    {8, 10},
                             {11, 4000}, {15, 15}, {5, 2}, {1, 1},     {11, 6000}, {11, 4000}, {0, 1}};
    const NewQuestCase cases[] = {
        {"completed early", 2, 5000, 150, true, {0, 1, 2, 3, 4, 5, 6}},
        {"ended", 2, -1, 250, false, {7, 8, 9}},
        {"clock moved back", 3, 172900, 450, false, {10, 11, 12, 13}},
        {"first quest", -1, 0, 0, false, {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const NewQuestCase& c : cases) {
        SCOPED_TRACE(c.name);
        setIntValue(keys::quest_type, c.storedType);
        const int end = c.endOffset == 0 ? 0 : now + c.endOffset;
        setIntValue(keys::quest_end_time, end);
        Q::setTarget(c.storedType == -1 ? 0 : 100);
        // Left over from the old quest; the new one must start from 0 and not inherit it.
        Q::setProgress(70);
        setIntValue(keys::quest_next_finish_count, c.next);
        Q::startNewQuest();
        EXPECT_EQ(Q::getTarget(), c.next == 0 ? 50 : c.next);
        EXPECT_EQ(Q::getProgress(), 0);
        // A quest completed early hands its remaining time and its suit to the next one, so
        // finishing fast does not extend the period.
        if (c.keepsEndAndSuit) {
            EXPECT_EQ(Q::getEndTime(), end);
            EXPECT_EQ(Q::type(), c.storedType);
        } else {
            // A fresh period lasts 24 to 28 whole hours, from 86400 to 100800 seconds.
            const int length = Q::getEndTime() - now;
            EXPECT_TRUE(length >= 86400 && length <= 86400 + 4 * 3600 && length % 3600 == 0) << length;
            if (c.storedType == -1) { EXPECT_EQ(Q::type(), 0); }
            EXPECT_GE(Q::type(), 0);
            EXPECT_LE(Q::type(), 3);
        }
        // Item and count must match in the same row, as item 11 appears with 2000, 4000 and 6000.
        bool known = false;
        for (int row : c.rewardRows)
            known |= rows[row][0] == Q::getRewardItem() && rows[row][1] == Q::getRewardCount();
        EXPECT_TRUE(known) << Q::getRewardItem() << " x" << Q::getRewardCount();
    }
}

TEST_F(LevelQuestTest, AnEndedQuestIsReplacedWithoutRewardAndItsProgressIsLost) {
    for (int offset : {-1, 172801}) {
        SCOPED_TRACE(offset);
        runningQuest(1, 120, 150, 0);
        setIntValue(keys::quest_end_time, now + offset);
        const int coins = ItemCoinsCount::count();
        // Asking for the time left is itself what replaces an ended quest, so this call must come
        // before the checks. With the offset of 172801 the old time left would pass the next check
        // too; there the lost progress is what shows the replacement.
        const int left = Q::secondsLeft();
        EXPECT_GE(left, 86400);
        EXPECT_EQ(Q::getProgress(), 0);
        EXPECT_EQ(ItemCoinsCount::count(), coins);
    }
}

// An item below or above the valid range falls back to the default item, a count of 0 to 10, and a
// negative target or progress to 0.
TEST_F(LevelQuestTest, BadStoredValuesReadAsDefaults) {
    setIntValue(keys::quest_reward_item, -4);
    setIntValue(keys::quest_reward_item_count, 0);
    EXPECT_EQ(Q::getRewardItem(), kItemDiceBoosterTimed);
    EXPECT_EQ(Q::getRewardCount(), 10);
    setIntValue(keys::quest_reward_item, 900);
    EXPECT_EQ(Q::getRewardItem(), kItemDiceBoosterTimed);
    setIntValue(keys::quest_finish_count, -30);
    setIntValue(keys::quest_current_count, -8);
    EXPECT_EQ(Q::getTarget(), 0);
    EXPECT_EQ(Q::getProgress(), 0);
}

// points is what the level earned and next the stored following target. endPoints may end below 0,
// because a step is taken whole even when fewer points remain.
struct CountCase {
    const char* name;
    int progress, target, next, points;
    int jumps, reached;
    int endProgress, endTarget, endPoints;
    int firstStep;  // the size of the first counting step
};

int countOf(const std::vector<Q::Step>& steps, Kind kind) {
    int n = 0;
    for (const Q::Step& s : steps) n += s.kind == kind ? 1 : 0;
    return n;
}

TEST_F(LevelQuestTest, CountUpJumpsOverAQuestOnlyWhenThePointsAlsoFinishTheNext) {
    // A step is a hundredth of the target, rounded down. In the last row 295 goes to 298 by a step
    // of 3, then to 300 by ones, leaving 5 points; two steps of 4 into the 400 quest end at 8 with
    // -3 left.
    const CountCase cases[] = {
        // 240 > 50 + 100: the first quest completes at once, 190 carry; 100 of them finish the second.
        {"jump then count", 40, 50, 0, 200, 1, 1, 90, 150, 0, 0},
        // 390 is not above 200 + 300: steps of 2 to 200, then 190 into 300 by steps of 3.
        {"count through two quests", 0, 200, 300, 390, 0, 1, 192, 300, -2, 2},
        {"three points, a step of five", 0, 500, 600, 3, 0, 0, 5, 500, -2, 5},
        {"short of the target", 140, 150, 200, 5, 0, 0, 145, 150, 0, 1},
        {"the last point reaches the target", 145, 150, 200, 5, 0, 1, 0, 200, 0, 1},
        {"a step lands on the target", 198, 200, 300, 1, 0, 1, 0, 300, -1, 2},
        {"steps near the target are 1", 295, 300, 400, 10, 0, 1, 8, 400, -3, 3},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        runningQuest(2, c.progress, c.target, c.next);
        Q::state().tempCount = c.points;
        const int coins = ItemCoinsCount::count();
        const std::vector<Q::Step> steps = Q::countUp();
        EXPECT_EQ(countOf(steps, Kind::Jump), c.jumps);
        EXPECT_EQ(countOf(steps, Kind::Reached), c.reached);
        EXPECT_EQ(Q::getProgress(), c.endProgress);
        EXPECT_EQ(Q::getTarget(), c.endTarget);
        EXPECT_EQ(Q::state().tempCount, c.endPoints);
        ASSERT_FALSE(steps.empty());
        // A step carries the progress after it, so subtracting the starting progress gives its
        // size. When a jump comes first there is no such size to check.
        if (steps.front().kind == Kind::Count) { EXPECT_EQ(steps.front().progress - c.progress, c.firstStep); }
        // Every completed quest is paid in the store at once, before anything is shown.
        int coinRewards = 0;
        bool first = true;
        for (const Q::Step& s : steps) {
            if (s.kind == Kind::Count) continue;
            if (first) { EXPECT_TRUE(s.reward.item == kItemCoins && s.reward.count == 2000) << "the running quest's reward"; }
            first = false;
            if (s.reward.item == kItemCoins) coinRewards += s.reward.count;
        }
        // Only the first reward is known beforehand. A later quest draws its own, which may be
        // coins or another item, so the expected gain is summed from the steps.
        EXPECT_EQ(ItemCoinsCount::count() - coins, coinRewards);
    }
}

TEST_F(LevelQuestTest, AfterTwelveHoursWithoutAWinTwoWelcomeBackQuestsOf50FollowOncePerRun) {
    struct Case {
        int secondsSinceWin;
        bool welcomes;
    };
    // The hours fall on either side of the twelve-hour limit. -1 stands for no recorded win,
    // stored as 0, and must not be read as a very long absence.
    for (const Case c : {Case{13 * 3600, true}, Case{11 * 3600, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.secondsSinceWin);
        // Clearing the state stands for a new run; otherwise the welcome-back index of the
        // previous case would block the next start.
        Q::state() = {};
        runningQuest(1, 30, 200, 300);
        cardgame::LevelSession::get().lastWinTime = c.secondsSinceWin < 0 ? 0 : now - c.secondsSinceWin;
        Q::onHomeBind();
        if (!c.welcomes) {
            EXPECT_EQ(Q::getTarget(), 200);
            EXPECT_EQ(Q::state().longTimeReEnterIndex, -1);
            continue;
        }
        EXPECT_EQ(Q::getTarget(), 50);
        EXPECT_EQ(Q::getProgress(), 0);
        EXPECT_EQ(Q::getRewardItem(), kItemDiceBoosterTimed);
        EXPECT_EQ(Q::getRewardCount(), 10);
        // Exactly the target of 50: enough to complete this quest, with nothing carried into the
        // second.
        Q::state().tempCount = 50;
        std::vector<Q::Step> steps = Q::countUp();
        ASSERT_EQ(steps.back().kind, Kind::Reached);
        EXPECT_EQ(steps.back().reward.item, kItemDiceBoosterTimed);
        EXPECT_EQ(Q::getTarget(), 50) << "the second welcome-back quest";
        EXPECT_EQ(Q::getRewardItem(), kItemRemoveBoosterTimed);
        EXPECT_EQ(Q::getRewardCount(), 15);
        // The index in the state remembers that the pair has begun, so binding again leaves the
        // second quest in place.
        Q::onHomeBind();
        EXPECT_EQ(Q::getTarget(), 50) << "not started again in this run";
        Q::state().tempCount = 50;
        steps = Q::countUp();
        EXPECT_EQ(Q::state().longTimeReEnterIndex, 2);
        EXPECT_NE(Q::getTarget(), 50) << "back to the target rule";
    }
}

TEST_F(LevelQuestTest, TheRewardIsPendingAtBindOnlyWhenTheLevelsPointsCompleteTheQuest) {
    struct Case {
        int progress, points, level;
        bool pending;
    };
    for (const Case c : {Case{140, 10, 30, true}, Case{140, 9, 30, false}, Case{0, 0, 30, false}, Case{49, 0, 30, false}}) {
        // Packs both values into one label: progress 140 with 9 points shows as 140009.
        SCOPED_TRACE(c.progress * 1000 + c.points);
        Q::state() = {};
        runningQuest(0, c.progress, 150, 200);
        setCurrentLevel(c.level);
        Q::state().tempCount = c.points;
        // Binding compares progress plus uncounted points with the target, so the points have to
        // be set first: 140 + 10 reaches 150, while 140 + 9 stops at 149.
        Q::onHomeBind();
        EXPECT_EQ(Q::isRewardPending(), c.pending);
    }
}

}  // namespace
