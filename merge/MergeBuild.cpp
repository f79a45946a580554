/*
 * Runs the five build stages, each a list of items the player has to hand in. index names the
 * current stage, and finished targets are stored per stage as flags in target order. deliver takes
 * a matching item from the board or the storage and sets its flag; once all targets of the stage
 * are finished, takeStageReward pays the coins and moves on to the next stage.
 */
#include "merge/MergeBuild.h"

#include <algorithm>
#include <utility>

#include "core/ItemCoinsCount.h"
#include "core/KeyValue.h"
#include "core/Notices.h"
#include "merge/MergeBoardModel.h"
#include "merge/MergeStorage.h"
#include "merge/StoredText.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"

namespace peaks::merge {
namespace {

constexpr int kMaxTargets = 29;
// How many entries of each kTargets row are in use; the rest of a row is filled with (0, 0) pairs.
// A changed row needs its count changed too, as the searches and the reward check go by these
// numbers.
constexpr int kCounts[MergeBuild::kStages] = {13, 15, 20, 23, 29};
constexpr int kRewards[MergeBuild::kStages] = {10000, 20000, 35000, 70000, 1000000};
constexpr std::pair<int, int> kTargets[MergeBuild::kStages][kMaxTargets] = {
    {{1, 5}, {1, 7}, {3, 6}, {3, 7}, {3, 8}, {3, 9}, {4, 6}, {4, 7}, {4, 8}, {5, 5}, {5, 6}, {5, 8}, {5, 9}},
    {{6, 5}, {5, 11}, {6, 8}, {6, 10}, {2, 5}, {2, 7}, {2, 8}, {3, 7}, {3, 9}, {3, 10}, {5, 9}, {4, 6}, {4, 10},
     {1, 6}, {1, 7}},
    {{6, 9}, {10, 8}, {6, 5}, {3, 7}, {6, 7}, {6, 11}, {2, 6}, {2, 8}, {3, 5}, {10, 6}, {10, 9}, {10, 13},
     {5, 5}, {5, 7}, {4, 5}, {4, 8}, {1, 6}, {9, 7}, {9, 10}, {9, 9}},
    {{6, 7}, {4, 5}, {6, 9}, {12, 10}, {5, 6}, {6, 12}, {2, 8}, {10, 10}, {3, 5}, {2, 6}, {3, 8}, {10, 5},
     {10, 6}, {10, 7}, {5, 9}, {12, 8}, {12, 14}, {4, 9}, {1, 7}, {9, 8}, {9, 11}, {11, 7}, {11, 9}},
    {{13, 9}, {13, 12}, {14, 8}, {14, 12}, {14, 13}, {6, 7}, {3, 5}, {14, 14}, {14, 16}, {6, 6},
     {2, 7}, {3, 8}, {10, 8}, {5, 10}, {5, 11}, {12, 7}, {12, 9}, {12, 11}, {13, 8}, {4, 5},
     {4, 9}, {4, 10}, {1, 6}, {9, 11}, {9, 9}, {11, 6}, {13, 10}, {13, 13}, {13, 15}},
};

bool validStage(int stage) { return stage >= 0 && stage < MergeBuild::kStages; }

// Padding to 29 lets callers index any target without a length check, even when the stored text is
// short or missing.
std::vector<int> readFlags(int stage) {
    std::vector<int> flags = splitInts(readText(keys::merge_build_finished(stage)));
    flags.resize(kMaxTargets, 0);
    return flags;
}

}  // namespace

int MergeBuild::index() { return getClampedIntValue(keys::merge_build_index, 0, kStages - 1, 0); }
int MergeBuild::targetCount(int stage) { return validStage(stage) ? kCounts[stage] : kMaxTargets; }
int MergeBuild::getTargetCount() { return targetCount(index()); }
int MergeBuild::rewardCoins(int stage) { return validStage(stage) ? kRewards[stage] : 0; }

MergeItem MergeBuild::target(int stage, int i) {
    if (!validStage(stage) || i < 0 || i >= kCounts[stage]) return {};
    return {kTargets[stage][i].first, kTargets[stage][i].second};
}

bool MergeBuild::isFinished(int stage, int i) {
    return validStage(stage) && i >= 0 && i < kMaxTargets && readFlags(stage)[i] == 1;
}

int MergeBuild::getFinishedCount(int stage) {
    if (!validStage(stage)) return 0;
    const std::vector<int> flags = readFlags(stage);
    return static_cast<int>(std::count(flags.begin(), flags.begin() + kCounts[stage], 1));
}

namespace {
// Levels up to 4 are turned away before the list is searched, which works because the lowest
// target level in kTargets is 5; a lower target would not be recognised here.
bool awaited(int stage, const std::vector<int>& flags, MergeItem item) {
    if (item.level <= 4) return false;
    for (int i = 0; i < kCounts[stage]; ++i)
        if (flags[i] != 1 && MergeBuild::target(stage, i) == item) return true;
    return false;
}
}  // namespace

bool MergeBuild::isBuildTarget(MergeItemType type, int level) {
    const int stage = index();
    return level > 4 && awaited(stage, readFlags(stage), {type, level});
}

std::vector<MergeItem> MergeBuild::deliverableItems(int now) {
    std::vector<MergeItem> out;
    // Asked on every board change: the stage's list is read once, not once an item.
    const int stage = index();
    const std::vector<int> flags = readFlags(stage);
    auto collect = [&](const MergeItem& it) {
        if (awaited(stage, flags, it) && std::find(out.begin(), out.end(), it) == out.end()) out.push_back(it);
    };
    for (const MergeItem& it : MergeBoardModel::storedItems(now)) collect(it);
    for (const MergeItem& it : MergeStorage::slots()) collect(it);
    return out;
}

int MergeBuild::getItemTypeCount(int stage) {
    switch (stage) {
        case 1: return 10;
        case 2: return 12;
        case 3:
        case 4: return 14;
        default: return 8;
    }
}

// The item is taken before the flag is set, so a target can't be finished without one. The board
// is tried first, then the storage; with a null board only the storage is. If neither gives up the
// item, no flag changes.
bool MergeBuild::deliver(int i, MergeBoardModel* board) {
    const int stage = index();
    const MergeItem item = target(stage, i);
    if (item.empty() || isFinished(stage, i)) return false;
    if (!(board && board->removeItem(item.type, item.level)) && !MergeStorage::removeItem(item.type, item.level))
        return false;
    std::vector<int> flags = readFlags(stage);
    flags[i] = 1;
    writeText(keys::merge_build_finished(stage), joinInts(flags));
    postNotice(notice::merge_build_item_finish);
    return true;
}

// The stage moves on, or the last one is marked as paid, before the coins are added, so the next
// call can't pay the same stage again. With 13 of 13 targets finished, stage 0 gives 10000 coins
// and the index becomes 1. The last stage has no successor, so its index stays and merge_build_all
// blocks a second payment.
int MergeBuild::takeStageReward() {
    const int stage = index();
    if (getFinishedCount(stage) < targetCount(stage)) return 0;
    if (stage == kStages - 1) {
        if (getIntValue(keys::merge_build_all, 0) == 1) return 0;
        setIntValue(keys::merge_build_all, 1);
    } else {
        setIntValue(keys::merge_build_index, stage + 1);
        postNotice(notice::merge_build_item_finish);
    }
    ItemCoinsCount::addCount(kRewards[stage]);
    return kRewards[stage];
}

void MergeBuild::reset() {
    setIntValue(keys::merge_build_all, 0);
    setIntValue(keys::merge_build_index, 0);
    for (int s = 0; s < kStages; ++s) writeText(keys::merge_build_finished(s), "");
}

}  // namespace peaks::merge
