/*
 * Keeps the list of bubble timers, each the board cell and end time of one bubble, and its stored
 * form. load replaces the list; add, remove and move change it only in memory, so save has to
 * follow them, while removeExpired saves by itself. Whether a bubble lives is worked out from its
 * end time and the now passed in.
 */
#include "merge/MergeBubbles.h"

#include <algorithm>

#include "merge/StoredText.h"
#include "names/KeyNames.h"

namespace peaks::merge {

void MergeBubbles::load() {
    timers_.clear();
    const std::vector<int> v = splitInts(readText(keys::merge_bubbles));
    // A trailing incomplete group is ignored.
    for (size_t i = 0; i + 2 < v.size(); i += 3) timers_.push_back({v[i], v[i + 1], v[i + 2]});
}

void MergeBubbles::save() const {
    std::vector<int> v;
    for (const BubbleTimer& t : timers_) {
        v.push_back(t.column);
        v.push_back(t.row);
        v.push_back(t.end);
    }
    writeText(keys::merge_bubbles, joinInts(v));
}

void MergeBubbles::reset() { writeText(keys::merge_bubbles, ""); }

const BubbleTimer* MergeBubbles::find(int column, int row) const {
    for (const BubbleTimer& t : timers_)
        if (t.column == column && t.row == row) return &t;
    return nullptr;
}

void MergeBubbles::add(int column, int row, int end) {
    if (!find(column, row)) timers_.push_back({column, row, end});
}

void MergeBubbles::remove(int column, int row) {
    std::erase_if(timers_, [&](const BubbleTimer& t) { return t.column == column && t.row == row; });
}

// Moves only the first match and doesn't check whether the target cell has a timer already, so a
// caller trading two timers must park one elsewhere.
void MergeBubbles::move(int fromColumn, int fromRow, int toColumn, int toRow) {
    for (BubbleTimer& t : timers_)
        if (t.column == fromColumn && t.row == fromRow) {
            t.column = toColumn;
            t.row = toRow;
            return;
        }
}

int MergeBubbles::leftTime(int column, int row, int now) const {
    const BubbleTimer* t = find(column, row);
    if (!t) return 0;
    const long long left = static_cast<long long>(t->end) - now;
    return left >= 0 && left <= kBubbleLife ? static_cast<int>(left) : 0;
}

bool MergeBubbles::alive(int column, int row, int now) const {
    const BubbleTimer* t = find(column, row);
    if (!t) return false;
    // The long long keeps the subtraction from overflowing. With an end of 1000 the bubble is
    // alive from 940 to 999; at 939 it has 61 s left, which counts as expired.
    const long long left = static_cast<long long>(t->end) - now;
    return left >= 1 && left <= kBubbleLife;
}

void MergeBubbles::removeExpired(int now) {
    std::erase_if(timers_, [&](const BubbleTimer& t) {
        const long long left = static_cast<long long>(t.end) - now;
        return left < 0 || left > kBubbleLife;
    });
    save();
}

}  // namespace peaks::merge
