/*
 * Runs the season clock from one stored end time and starts a new season when that is due. There
 * is no separate start step: getLeftTime() stamps the end and resets the merge data itself, so
 * shouldAutoShow(), which asks it first, can begin a season too.
 */
#include "merge/MergeSeason.h"

#include "core/LevelProgress.h"
#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "engine/storage/UserDefault.h"
#include "merge/MergeBoardModel.h"
#include "merge/MergeBuild.h"
#include "merge/MergeChests.h"
#include "merge/MergeCollection.h"
#include "merge/MergeOrders.h"
#include "merge/MergeStorage.h"
#include "names/KeyNames.h"

namespace peaks::merge {

int MergeSeason::getLeftTime() {
    if (currentLevel() < kMinLevel) return -1;
    const long long now = getNowSecs64();
    auto* store = engine::UserDefault::getInstance();
    const double stored = store->getDoubleForKey(keys::merge_endtime.text, 0.0);
    // The range is checked before the cast, which is undefined for a double that does not fit; NaN
    // fails both comparisons and reads as 0.
    const long long end = stored > -9.0e15 && stored < 9.0e15 ? static_cast<long long>(stored) : 0;
    if (end != 0 && now - end < kPauseSecs) {
        if (now >= end) return -1;
        if (end - now <= kSeasonSecs) return static_cast<int>(end - now);
    }
    store->setDoubleForKey(keys::merge_endtime.text, static_cast<double>(now + kSeasonSecs));
    reset();
    return kSeasonSecs;
}

void MergeSeason::reset() {
    MergeBoardModel::reset();
    MergeBuild::reset();
    MergeOrders::reset();
    MergeCollection::reset();
    MergeStorage::reset();
    MergeChests::reset();
}

bool MergeSeason::shouldAutoShow() {
    if (getLeftTime() <= 0) return false;
    // At least five chests must be waiting, counting full ticket loads: 3 chests and 30 tickets
    // make 3 + 2 = 5.
    if (MergeChests::count(0) + MergeChests::ticket() / MergeChests::kTicketsPerChest <= 4) return false;
    const int shown = getIntValue(keys::merge_showtime, 0);
    return shown == 0 || static_cast<long long>(getNowSecs64()) - shown > kAutoShowGap;
}

void MergeSeason::markShown() { setIntValue(keys::merge_showtime, getNowSecs()); }

}  // namespace peaks::merge
