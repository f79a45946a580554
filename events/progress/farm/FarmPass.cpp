/*
 * Works out the farm pass from the current level and a few stored numbers: season, collected steps
 * and premium flag. Levels won in the season give the steps reached, and the two collect indexes
 * say how many of them each reward row has paid out. collect moves the indexes up to the reached
 * step, and a season change requested earlier takes effect when changeSeasonIfDue next runs.
 */
#include "events/progress/farm/FarmPass.h"

#include <algorithm>
#include <string>

#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "names/KeyNames.h"

namespace peaks::progress {

const std::array<int, FarmPass::kSteps> FarmPass::noramlRewards = {3, -1, 4, -1, 6, -1, 5, -1, 3, -1,
                                                                   4, -1, 5, -1, 6, -1, 3, 6, 1, 0};
const std::array<int, FarmPass::kSteps> FarmPass::vipRewards = {3, 5, 4, 4, 6, 0, 5, 2, 3, 3,
                                                                4, 1, 5, 4, 6, 5, 3, 6, 1, 0};

namespace {
// A damaged index reads within the steps, so a count never runs off the tables.
int readIndex(const StoredKey& key, int fallback) { return std::clamp(getIntValue(key, fallback), -1, FarmPass::kSteps); }
long long seasonEnd() { return static_cast<long long>(FarmPass::kSeasonLevels) * FarmPass::season() + FarmPass::kSeasonLevels; }
}  // namespace

int FarmPass::season() { return std::clamp(getIntValue(keys::flower_show_index, 0), 0, kLevelCount / kSeasonLevels); }

// The current level is not won yet, hence the minus 1; the floor of 0 holds when the season lies
// ahead of the level.
int FarmPass::levelsWon() { return std::max(0, currentLevel() - kSeasonLevels * season() - 1); }

int FarmPass::getCurrentStep() { return levelsWon() / kLevelsPerStep; }

int FarmPass::cappedStep() { return std::min(getCurrentStep(), kSteps); }

int FarmPass::collectIndex() { return readIndex(keys::flower_collect_index, 0); }

int FarmPass::vipCollectIndex() { return readIndex(keys::flower_vcollect_index, -1); }

// The key carries the season, so premium lapses when the season number moves on.
bool FarmPass::isVip() { return getIntValue(keys::flower_vip(season()), 0) == 1; }

void FarmPass::setVip() { setIntValue(keys::flower_vip(season()), 1); }

bool FarmPass::shouldShowClaim() { return currentLevel() > seasonEnd(); }

bool FarmPass::shouldAutoShow() { return currentLevel() >= kFromLevel; }

int FarmPass::getCollectableRewardCount() {
    const int m = cappedStep();
    if (m < 1) return 0;
    int n = 0;
    for (int i = std::max(collectIndex(), 0); i < m; ++i)
        if (noramlRewards[i] != kItemNone) ++n;
    // The premium row has a reward at each step, so subtracting is enough: 4 steps reached and 1
    // collected leave 3.
    if (isVip()) n += std::max(0, m - std::max(vipCollectIndex(), 0));
    return n;
}

bool FarmPass::hasUncollectedReward() { return getCollectableRewardCount() > 0; }

std::vector<Item> FarmPass::collect() {
    const int m = cappedStep();
    const int c = collectIndex(), v = vipCollectIndex();
    const bool vip = isVip();
    std::vector<Item> items;
    for (int i = 0; i < m; ++i) {
        if (vip && i >= v) items.push_back({vipRewards[i], 1});
        if (i >= c && noramlRewards[i] != kItemNone) items.push_back({noramlRewards[i], 1});
    }
    // The premium index moves only with premium, so buying it late still yields the steps passed
    // before.
    if (vip && v < m) setIntValue(keys::flower_vcollect_index, m);
    if (c < m) setIntValue(keys::flower_collect_index, m);
    return items;
}

void FarmPass::requestSeasonChange() { setIntValue(keys::flower_reset, 1); }

bool FarmPass::changeSeasonIfDue() {
    if (getIntValue(keys::flower_reset, 0) != 1) return false;
    setIntValue(keys::flower_reset, 0);
    setIntValue(keys::flower_show_index, season() + 1);
    setIntValue(keys::flower_collect_index, 0);
    setIntValue(keys::flower_vcollect_index, 0);
    return true;
}

int FarmPass::rowLevel(int step) { return kSeasonLevels * season() + kLevelsPerStep * (step + 1); }

int FarmPass::nextStepLevel() {
    const int level = currentLevel();
    // The 9 fits ten levels to a step: level 23 gives 23 + 9 - 2 = 30.
    return level + 9 - (level - 1) % kLevelsPerStep;
}

int FarmPass::stepProgress() {
    const int level = currentLevel();
    if (shouldShowClaim()) return kLevelsPerStep;
    const int x = (level - 1) % kLevelsPerStep;
    // A remainder of 0 means a step was just finished and shows full, except on a season's first
    // level, where it shows 0.
    return x == 0 && level % kSeasonLevels != 1 ? kLevelsPerStep : x;
}

}  // namespace peaks::progress
