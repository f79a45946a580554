/*
 * Keeps the merge chest counts and the ticket bank as stored integers and opens chests onto a
 * board. Reads clamp what is stored, and the add functions build on those clamped reads. Tickets
 * become chests only through the caller, who passes the number from takeTicketChests on to
 * addCount.
 */
#include "merge/MergeChests.h"

#include <algorithm>

#include "core/KeyValue.h"
#include "core/Notices.h"
#include "merge/MergeBoardModel.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"

namespace peaks::merge {
namespace {
constexpr MergeChests::Kind kKindTable[MergeChests::kKinds] = {{6, 3}, {7, 7}, {6, 9}};
int clampKind(int kind) { return std::clamp(kind, 0, MergeChests::kKinds - 1); }
}  // namespace

MergeChests::Kind MergeChests::kind(int kind) { return kKindTable[clampKind(kind)]; }

int MergeChests::count(int kind) {
    kind = clampKind(kind);
    // Kind 0 starts with 2 chests, the others with none; reset writes the same numbers, so change
    // both together.
    return getClampedIntValue(keys::merge_chest_count(kind), 0, 1000000, kind == 0 ? 2 : 0);
}

void MergeChests::addCount(int n, int kind) {
    kind = clampKind(kind);
    // Summed in 64 bits, so a large n meets the limits instead of overflowing int.
    const long long next = std::clamp(static_cast<long long>(count(kind)) + n, 0LL, 1000000LL);
    setIntValue(keys::merge_chest_count(kind), static_cast<int>(next));
    postNotice(notice::merge_chest_changed);
}

int MergeChests::ticket() { return std::max(0, getIntValue(keys::merge_ticket, 0)); }

void MergeChests::addTicket(int n) {
    setIntValue(keys::merge_ticket, static_cast<int>(std::clamp(static_cast<long long>(ticket()) + n, 0LL, 2147483647LL)));
}

void MergeChests::reset() {
    for (int k = 0; k < kKinds; ++k) setIntValue(keys::merge_chest_count(k), k == 0 ? 2 : 0);
}

int MergeChests::takeTicketChests() {
    const int t = ticket();
    // 47 tickets make 3 chests and leave 2 banked.
    const int n = t / kTicketsPerChest;
    if (n > 0) setIntValue(keys::merge_ticket, t - n * kTicketsPerChest);
    return n;
}

// Also 0 when no chest is left at all.
int MergeChests::shownKind() {
    if (count(2) > 0) return 2;
    if (count(1) > 0) return 1;
    return 0;
}

MergeChests::Open MergeChests::open(int k, MergeBoardModel& board, std::vector<BoardCell>* dropped) {
    k = clampKind(k);
    if (count(k) < 1) return Open::NoChest;
    // Room is tested before the chest is taken, so a full board costs nothing.
    if (!board.canAddRandGood(kind(k).items)) return Open::NoRoom;
    addCount(-1, k);
    std::vector<BoardCell> cells = board.addRandTrain(kind(k).items, kind(k).maxLevel);
    if (dropped != nullptr) *dropped = std::move(cells);
    return Open::Opened;
}

}  // namespace peaks::merge
