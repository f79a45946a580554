/*
 * Keeps one suit-collecting quest in the key-value store and turns the points of a level into
 * progress and rewards. Plays onto the waste add points to a run-only counter, which
 * dropLevelPoints clears; onHomeBind renews the quest where needed and works out whether a reward
 * is due, and countUp moves the points into stored progress. Completing a quest credits its stored
 * reward first and then calls startNewQuest, which overwrites target, reward and progress, so that
 * order must hold.
 */
#include "cardgame/quest/LevelQuest.h"

#include <algorithm>
#include <climits>
#include <ctime>

#include "cardgame/layers/LayerWin.h"
#include "core/GameClock.h"
#include "core/GameItem.h"
#include "core/GameState.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "engine/base/RandomSource.h"
#include "names/KeyNames.h"

namespace peaks::cardgame {

namespace {

// Row order matters: rewardRow picks from rows 0-6, 7-9 and 10-13 by target size, and the two
// welcome-back quests take rows 0 and 1. Adding or moving a row means changing those numbers too.
constexpr LevelQuest::Reward kRewards[] = {
    {kItemDiceBoosterTimed, 10}, {kItemRemoveBoosterTimed, 15}, {kItemUndo, 2},    {kItemCoins, 2000},
    {kItemLevelCoinsBoost, 15},  {kItemDiceBooster, 2},         {kItemStartWildBoosterTimed, 10},
    {kItemCoins, 4000},          {kItemLevelCoinsBoost, 15},    {kItemDiceBooster, 2},
    {kItemFiveMoreCards, 1},     {kItemCoins, 6000},            {kItemCoins, 4000}, {kItemWildCard, 1},
};
constexpr int kDefaultRewardItem = kItemDiceBoosterTimed, kDefaultRewardCount = 10;
constexpr int kWelcomeBackTarget = 50;
constexpr int kSuits = 4;

bool running(int left) { return left >= 1 && left < LevelQuest::kMaxSecondsLeft; }
// In 64 bits: an edited end time cannot overflow, the clock's wrap changes nothing.
int leftNow() { return clampSecs(addSecs(getTimeValue(keys::quest_end_time, 0), -getNowSecs64())); }

// Expects `now` to be non-negative. With now = 10, a target of 150 gives row 3 and a target of 400
// gives row 12.
int rewardRow(int target, int now) {
    if (target <= 200) return now % 7;
    if (target <= 300) return now % 3 + 7;
    return now % 4 + 10;
}

// The finished quest's reward, credited at once: the popup's flights only show it.
LevelQuest::Reward creditReward() {
    const LevelQuest::Reward reward{LevelQuest::getRewardItem(), LevelQuest::getRewardCount()};
    ItemManager::addCount(reward.item, reward.count);
    return reward;
}

// Call it after startNewQuest, when the store already describes the following quest.
void noteNextQuest(LevelQuest::Step& step) {
    step.nextTarget = LevelQuest::getTarget();
    step.nextReward = {LevelQuest::getRewardItem(), LevelQuest::getRewardCount()};
}

}  // namespace

LevelQuest::State& LevelQuest::state() { return gameState<State>(); }

bool LevelQuest::shouldAutoShow() { return currentLevel() >= kFirstLevel; }

int LevelQuest::type() {
    const int t = getIntValue(keys::quest_type, -1);
    return t >= 0 && t < kSuits ? t : -1;
}

bool LevelQuest::isRewardPending() { return state().willReward; }

bool LevelQuest::addQuestProgress(int cardType, int number) {
    // The check for a negative type matters when cardType is -1, which would otherwise match a
    // quest without a valid suit.
    if (cardType != type() || type() < 0 || currentLevel() < kFirstLevel) return false;
    // Number 0 earns 1 point, 8 earns 9, and 9 or more earns 10.
    state().tempCount += number >= 9 ? 10 : number + 1;
    return true;
}

void LevelQuest::dropLevelPoints() { state().tempCount = 0; }

int LevelQuest::getTarget() { return std::max(0, getIntValue(keys::quest_finish_count, 0)); }
void LevelQuest::setTarget(int n) { setIntValue(keys::quest_finish_count, n); }
int LevelQuest::getProgress() { return std::max(0, getIntValue(keys::quest_current_count, 0)); }
void LevelQuest::setProgress(int n) { setIntValue(keys::quest_current_count, n); }
int LevelQuest::getEndTime() { return clampSecs(getTimeValue(keys::quest_end_time, 0)); }

int LevelQuest::getRewardItem() {
    const int item = getIntValue(keys::quest_reward_item, 0);
    return item < 0 || item > kItemAsiaChestReward ? kDefaultRewardItem : item;
}

int LevelQuest::getRewardCount() {
    const int count = getIntValue(keys::quest_reward_item_count, 0);
    return count < 1 ? kDefaultRewardCount : count;
}

int LevelQuest::secondsLeft() {
    if (getTarget() == 0) return 0;
    const int left = leftNow();
    if (left >= 0 && left <= kMaxSecondsLeft) return left;
    startNewQuest();
    return leftNow();
}

// The drawn target stays stored until a call consumes it, so countUp can look ahead and
// startNewQuest then gets the same number.
int LevelQuest::nextTarget(bool consume) {
    int next = getIntValue(keys::quest_next_finish_count, 0);
    engine::RandomSource::get().reseed(static_cast<unsigned>(std::clock()));
    if (next <= 0) {
        const int finish = getTarget();
        if (!running(leftNow())) {
            next = finish == 0 ? 50 : (engine::rand() % 2 == 1 ? 100 : 80);
        } else if (finish <= 100) {
            next = finish + 50;
        } else {
            const int a = engine::rand(), b = engine::rand();
            // Either 200 to 600 in hundreds, or 100, 150 or 200.
            next = a % 100 > 64 ? (b % 5) * 100 + 200 : (b % 3) * 50 + 100;
        }
        setIntValue(keys::quest_next_finish_count, next);
    }
    if (consume) setIntValue(keys::quest_next_finish_count, 0);
    return next;
}

void LevelQuest::startNewQuest() {
    const long long now = getNowSecs64();
    if (!running(leftNow())) {
        // A quest completed early keeps its end time and suit.
        setTimeValue(keys::quest_end_time, addSecs(now, (engine::rand() % 5) * 3600 + 86400));
        setIntValue(keys::quest_type, type() == -1 ? 0 : engine::rand() % kSuits);
    }
    // Drawn after the end time is renewed, because nextTarget chooses its branch by the time left.
    // The stored number is used up even if a welcome-back quest replaces it below.
    int target = nextTarget(true);
    // The rows cycle by 7, 3 and 4: a clock before 2000 (negative) still picks one of them.
    int row = rewardRow(target, static_cast<int>((now % 84 + 84) % 84));
    int& welcome = state().longTimeReEnterIndex;
    if (welcome == 0 || welcome == 1) {
        target = kWelcomeBackTarget;
        row = welcome;
        ++welcome;
    }
    setTarget(target);
    setIntValue(keys::quest_reward_item, kRewards[row].item);
    setIntValue(keys::quest_reward_item_count, kRewards[row].count);
    setProgress(0);
}

void LevelQuest::onHomeBind() {
    if (getTarget() == 0) startNewQuest();
    if (LayerWin::getSecondsSinceLastWin() > kWelcomeBackSeconds && state().longTimeReEnterIndex == -1) {
        state().longTimeReEnterIndex = 0;
        startNewQuest();
    }
    // Called for its side effect: an ended quest is replaced before its progress and target are
    // compared with the points.
    secondsLeft();
    State& s = state();
    s.willReward = s.tempCount >= 1 && shouldAutoShow() &&
                   static_cast<long long>(getProgress()) + s.tempCount >= getTarget();
}

std::vector<LevelQuest::Step> LevelQuest::countUp() {
    std::vector<Step> steps;
    if (getTarget() == 0) startNewQuest();
    // A reference to the run state, so points are used up as they are banked and a second call
    // does not count them again.
    int& points = state().tempCount;
    while (true) {
        const int current = getProgress(), target = getTarget();
        const long long total = static_cast<long long>(current) + points;
        // With progress 40 of 50, 120 points and a next target of 100, the total 160 exceeds 150:
        // the quest completes in one step and 110 points carry over.
        if (points >= 1 && total > static_cast<long long>(target) + nextTarget(false)) {
            points = static_cast<int>(std::min<long long>(total - target, INT_MAX));
            setProgress(target);
            steps.push_back({Step::Jump, target, target, creditReward()});
            startNewQuest();
            noteNextQuest(steps.back());
        } else if (current >= target) {
            // A quest that reached its target always pays, even when the last step used up the points.
            steps.push_back({Step::Reached, current, target, creditReward()});
            startNewQuest();
            noteNextQuest(steps.back());
            if (points < 1) break;
        } else if (points >= 1) {
            // Larger targets count faster: 250 moves by 2 a step, dropping to 1 where 2 would
            // overshoot the target.
            int step = target >= 100 ? target / 100 : 1;
            if (static_cast<long long>(current) + step > target) step = 1;
            setProgress(current + step);
            points -= step;
            steps.push_back({Step::Count, current + step, target, {}});
        } else {
            break;
        }
    }
    return steps;
}

}  // namespace peaks::cardgame
