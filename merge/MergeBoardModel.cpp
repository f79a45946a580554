/*
 * Keeps the merge board's state and applies each move to it: loading, random fills, drops, bubble
 * expiry and hints. A cell's index in cells_ is also its place in the stored plate, while the
 * bubble flag is not in the plate and comes back from the timers in bubbles_, so both have to
 * change together. A finished move ends in save, which recounts the shared item list, posts the
 * notice, writes the plate and rebuilds the hint pairs. init has to run before play, and the
 * caller passes the time in and drives the per-second calls.
 */
#include "merge/MergeBoardModel.h"

#include <algorithm>

#include "core/ItemCoinsCount.h"
#include "core/Notices.h"
#include "core/Random.h"
#include "merge/MergeBuild.h"
#include "merge/MergeCollection.h"
#include "merge/MergeStorage.h"
#include "merge/StoredText.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"

namespace peaks::merge {
namespace {

std::vector<MergeItem> g_itemDatas;

// A whole plate is 63 (type, level) pairs; anything shorter is not a plate.
constexpr size_t kPlatePieces = MergeBoardModel::kCells * 2;

// A stored cell with a type or level no chain has reads as empty.
MergeItem checkedItem(int type, int level) {
    if (type < 1 || type > kChainCount || level < 1 || level > maxLevel(type)) return {};
    return {type, level};
}

}  // namespace

// The last test cuts columns 7 and 8 out of rows 5 and 6, which leaves 59 of the 63 cells usable.
bool MergeBoardModel::isValidReturn(int column, int row) {
    return column >= 0 && column < kColumns && row >= 0 && row < kRows && (row < 5 || column < 7);
}

engine::Vec2 MergeBoardModel::getPos(int column, int row) {
    return {column * 86.333336f + 55.0f, (6 - row) * 86.14286f + 59.0f};
}

// The point is shifted by the board's margin and cut into 86-unit squares: (100, 100) becomes (88,
// 84), so column 1 and row 6. The clamps catch the last few units, where 775 / 86 gives 9. A
// blocked corner cell can be returned; drop turns it down with isValidReturn.
std::optional<BoardCell> MergeBoardModel::hitTest(engine::Vec2 point) {
    const float x = point.x - 12.0f;
    const float y = point.y - 16.0f;
    if (!(x > 0 && x < 777 && y > 0 && y < 603)) return std::nullopt;
    const int column = std::clamp(static_cast<int>(x) / 86, 0, kColumns - 1);
    const int row = std::clamp(6 - static_cast<int>(y) / 86, 0, kRows - 1);
    return BoardCell{column, row};
}

MergeItem MergeBoardModel::item(BoardCell c) const {
    return isValidReturn(c.column, c.row) ? cells_[indexOf(c)].item : MergeItem{};
}

bool MergeBoardModel::isBubble(BoardCell c) const { return isValidReturn(c.column, c.row) && cells_[indexOf(c)].bubble; }

void MergeBoardModel::setItem(BoardCell c, MergeItem item, bool bubble) {
    if (!isValidReturn(c.column, c.row)) return;
    cells_[indexOf(c)] = {item, bubble && !item.empty()};
}

int MergeBoardModel::freeCount() const {
    int n = 0;
    for (int i = 0; i < kCells; ++i)
        if (cells_[i].item.empty() && isValidReturn(cellAt(i).column, cellAt(i).row)) ++n;
    return n;
}

bool MergeBoardModel::init(int now) {
    const bool fresh = !loadInformation(now);
    if (fresh) firstFill();
    save();
    idleSeconds_ = 0;
    return fresh;
}

// Cell i takes numbers 2i and 2i + 1 of the plate, so cell 10 (column 1, row 1) reads numbers 20
// and 21. Blocked cells are skipped but still take up their pair.
bool MergeBoardModel::loadInformation(int now) {
    cells_ = {};
    selection_ = {};
    const std::vector<int> pieces = splitInts(readText(keys::merge_plate));
    const bool whole = pieces.size() >= kPlatePieces;
    if (whole)
        for (int i = 0; i < kCells; ++i)
            if (isValidReturn(cellAt(i).column, cellAt(i).row))
                cells_[i].item = checkedItem(pieces[2 * i], pieces[2 * i + 1]);
    bubbles_.load();
    if (!whole) {
        // A lost plate leaves its bubbles' timers without their items.
        MergeBubbles::reset();
        bubbles_.load();
        return false;
    }
    // A timer still alive turns its cell's item into a bubble; one that ran out while the game was
    // closed takes the item with it. With now at 1000, an end of 1010 keeps the item and an end of
    // 990 empties the cell. removeExpired must come after this loop, which needs the dead timers
    // to know which cells to empty.
    for (const BubbleTimer& t : bubbles_.timers()) {
        const BoardCell c{t.column, t.row};
        if (!isValidReturn(c.column, c.row)) continue;
        if (bubbles_.alive(c.column, c.row, now))
            cells_[indexOf(c)].bubble = !cells_[indexOf(c)].item.empty();
        else
            cells_[indexOf(c)] = {};
    }
    bubbles_.removeExpired(now);
    return true;
}

// The cap at freeCount lets the outer loop end, since it scans again until enough cells are
// filled; percent must be above 0 for the same reason. At 20 percent a free cell has about one
// chance in five per scan, which spreads the items instead of packing them into the first cells.
template <class Make>
std::vector<BoardCell> MergeBoardModel::scatter(int count, int percent, Make&& make) {
    std::vector<BoardCell> placed;
    count = std::min(count, freeCount());
    while (static_cast<int>(placed.size()) < count) {
        for (int i = 0; i < kCells && static_cast<int>(placed.size()) < count; ++i) {
            const bool draw = randInt() % 100 < percent;
            const BoardCell c = cellAt(i);
            if (!draw || !cells_[i].item.empty() || !isValidReturn(c.column, c.row)) continue;
            cells_[i] = {make(), false};
            placed.push_back(c);
        }
    }
    return placed;
}

void MergeBoardModel::firstFill() {
    constexpr MergeItemType kFlower = 4, kFood = 5, kChair = 2, kVacation = 7, kTasty = 8;
    cells_ = {};
    setItem({7, 1}, {kFlower, 1});
    setItem({8, 1}, {kFlower, 1});
    const struct {
        MergeItemType type;
        int count;
        int percent;
    } fills[] = {{kFood, 9, 20}, {kChair, 7, 20}, {kVacation, 7, 20}, {kTasty, 6, 30}};
    for (const auto& f : fills) scatter(f.count, f.percent, [&] { return MergeItem{f.type, 1}; });
    for (MergeItemType t : {kFood, kChair, kVacation, kTasty}) MergeCollection::setUnlocked(t, 1, true);
}

std::vector<BoardCell> MergeBoardModel::addRandTrain(int n, int topLevel) {
    if (n < 1 || !canAddRandGood(n)) return {};
    const int chains = MergeBuild::openChains();
    const int top = std::clamp(topLevel, 1, kTopLevel);
    // The level is drawn first and the type redrawn until its chain is long enough, so a high
    // level narrows the choice to the long chains. After 1000 failed tries the type falls back to
    // 3, so the loop can't run on.
    std::vector<BoardCell> placed = scatter(n, 20, [&] {
        const int level = randInt() % top + 1;
        MergeItemType type;
        // Some opened chain always reaches level 9, the highest a chest drops.
        int tries = 0;
        do type = randInt() % chains + 1;
        while (maxLevel(type) < level && ++tries < 1000);
        if (maxLevel(type) < level) type = 3;
        return MergeItem{type, level};
    });
    for (const BoardCell& c : placed) MergeCollection::setUnlocked(item(c).type, item(c).level, true);
    save();
    return placed;
}

bool MergeBoardModel::addItem(MergeItemType type, int level, BoardCell* placed) {
    for (int i = 0; i < kCells; ++i) {
        const BoardCell c = cellAt(i);
        if (!cells_[i].item.empty() || !isValidReturn(c.column, c.row)) continue;
        cells_[i] = {{type, level}, false};
        if (placed) *placed = c;
        save();
        return true;
    }
    return false;
}

bool MergeBoardModel::removeItem(MergeItemType type, int level) {
    for (int i = 0; i < kCells; ++i)
        if (!cells_[i].bubble && cells_[i].item == MergeItem{type, level}) {
            removeItemAt(cellAt(i));
            return true;
        }
    return false;
}

void MergeBoardModel::removeItemAt(BoardCell c) {
    if (!isValidReturn(c.column, c.row) || cells_[indexOf(c)].item.empty()) return;
    if (cells_[indexOf(c)].bubble) {
        bubbles_.remove(c.column, c.row);
        bubbles_.save();
    }
    cells_[indexOf(c)] = {};
    if (selection_ == c) selection_ = {};
    save();
}

bool MergeBoardModel::showsMergeHint(BoardCell from, BoardCell to) const {
    if (from == to || !isValidReturn(to.column, to.row)) return false;
    const MergeItem s = item(from), t = item(to);
    if (s.empty() || t.empty() || isBubble(to)) return false;
    if (s == t) return s.type != kMagicStone && !isBubble(from);
    return s.type == kMagicStone && t.type != kMagicStone && t.level <= stoneCopyLimit(s.level);
}

DropResult MergeBoardModel::drop(BoardCell from, std::optional<BoardCell> to, int now,
                                 const std::function<bool(MergeItem)>& storageTakes) {
    if (!isValidReturn(from.column, from.row) || item(from).empty()) return {};
    if (!to) {
        // The bubble test comes before the question to the storage, because storageTakes already
        // stores the item when it says yes; asked first, it would take a bubble that must stay on
        // the board.
        if (!isBubble(from) && storageTakes && storageTakes(item(from))) {
            cells_[indexOf(from)] = {};
            selection_ = {};
            save();
            return {DropResult::Stored, {}};
        }
        selection_ = from;
        return {};
    }
    return dropOnCell(from, *to, now);
}

DropResult MergeBoardModel::dropOnCell(BoardCell from, BoardCell to, int now) {
    if (to == from || !isValidReturn(to.column, to.row)) {
        selection_ = from;
        return {};
    }
    selection_ = to;
    const MergeItem s = item(from), t = item(to);
    DropResult result{DropResult::Swapped, {}};
    if (s == t && s.type != kMagicStone && !isBubble(from) && !isBubble(to)) {
        const MergeItem made = levelUp(t, MergeBuild::openChains(), randInt());
        if (made.empty()) return {DropResult::MergeRefused, {}};
        cells_[indexOf(to)].item = made;
        cells_[indexOf(from)] = {};
        MergeCollection::setUnlocked(made.type, made.level, true);
        // The source cell is empty by now, so the bubble copy finds at least one free cell,
        // possibly that one.
        if (isBubbleDrop(made.type, made.level)) result.bubbleCopy = addBubbleCopy(made, now);
        idleSeconds_ = 0;
        result.kind = DropResult::Merged;
    } else if (s.type == kMagicStone && t.type != kMagicStone && !t.empty() && t.level <= stoneCopyLimit(s.level)) {
        // The stone turns into a normal copy of the item it was dropped on.
        cells_[indexOf(from)] = {t, false};
        result.kind = DropResult::Copied;
    } else {
        swap(from, to);
    }
    save();
    return result;
}

void MergeBoardModel::swap(BoardCell a, BoardCell b) {
    Cell& ca = cells_[indexOf(a)];
    Cell& cb = cells_[indexOf(b)];
    if (ca.bubble != cb.bubble) {
        // The bubble travels with its item and keeps its seconds.
        if (ca.bubble) bubbles_.move(a.column, a.row, b.column, b.row);
        else bubbles_.move(b.column, b.row, a.column, a.row);
        bubbles_.save();
    } else if (ca.bubble) {
        // Two timers trade cells by way of (-1, -1), which no board cell uses. Moved directly,
        // both would sit on one cell for a moment, and the second move could pick up the wrong
        // one, since it takes the first match.
        bubbles_.move(a.column, a.row, -1, -1);
        bubbles_.move(b.column, b.row, a.column, a.row);
        bubbles_.move(-1, -1, b.column, b.row);
        bubbles_.save();
    }
    std::swap(ca, cb);
}

// The scan starts at a random cell and wraps in both directions, so each of the 63 cells is looked
// at at most once: from column 7 in row 4 it goes 7, 8, then 0 to 6, and on to row 5.
std::optional<BoardCell> MergeBoardModel::addBubbleCopy(MergeItem made, int now) {
    const int startRow = randInt() % kRows;
    const int startColumn = randInt() % kColumns;
    for (int r = 0; r < kRows; ++r)
        for (int k = 0; k < kColumns; ++k) {
            const BoardCell c{(startColumn + k) % kColumns, (startRow + r) % kRows};
            if (!isValidReturn(c.column, c.row) || !item(c).empty()) continue;
            cells_[indexOf(c)] = {made, true};
            bubbles_.add(c.column, c.row, now + kBubbleLife);
            bubbles_.save();
            return c;
        }
    return std::nullopt;
}

std::string MergeBoardModel::plateText() const {
    std::vector<int> v;
    v.reserve(kPlatePieces);
    for (const Cell& c : cells_) {
        v.push_back(c.item.type);
        v.push_back(c.item.level);
    }
    return joinTerminated(v);
}

void MergeBoardModel::countItems() {
    g_itemDatas.clear();
    for (const Cell& c : cells_)
        if (!c.item.empty() && !c.bubble) g_itemDatas.push_back(c.item);
    for (const MergeItem& s : MergeStorage::slots())
        if (!s.empty()) g_itemDatas.push_back(s);
}

// Only the outermost holder saves, and only if a save was asked for meanwhile. The count has
// reached 0 by then, so save goes through instead of being held again.
MergeBoardModel::SaveOnce::~SaveOnce() {
    if (--board_.saveHolds_ > 0 || !board_.saveHeld_) return;
    board_.saveHeld_ = false;
    board_.save();
}

// While saves are held, the item list and the hints stay as they were too. The recount comes
// before the notice, so itemDatas is already up to date when the change is announced.
void MergeBoardModel::save() {
    if (saveHolds_ > 0) {
        saveHeld_ = true;
        return;
    }
    countItems();
    postNotice(notice::merge_plate_data_change);
    writeText(keys::merge_plate, plateText());
    rebuildHints();
}

void MergeBoardModel::reset() {
    writeText(keys::merge_plate, "");
    MergeBubbles::reset();
}

std::vector<MergeItem> MergeBoardModel::storedItems(int now) {
    std::vector<MergeItem> out;
    const std::vector<int> pieces = splitInts(readText(keys::merge_plate));
    if (pieces.size() < kPlatePieces) return out;
    MergeBubbles bubbles;
    bubbles.load();
    for (int i = 0; i < kCells; ++i) {
        const BoardCell c = cellAt(i);
        const MergeItem it = checkedItem(pieces[2 * i], pieces[2 * i + 1]);
        if (!it.empty() && isValidReturn(c.column, c.row) && !bubbles.alive(c.column, c.row, now)) out.push_back(it);
    }
    return out;
}

const std::vector<MergeItem>& MergeBoardModel::itemDatas() { return g_itemDatas; }

// Goes through the cells, not the timers, so a bubble without a timer disappears too. It saves
// only if something went, which keeps a quiet second from writing and posting.
std::vector<BoardCell> MergeBoardModel::expireBubbles(int now) {
    std::vector<BoardCell> gone;
    for (int i = 0; i < kCells; ++i) {
        const BoardCell c = cellAt(i);
        if (!cells_[i].bubble || bubbles_.alive(c.column, c.row, now)) continue;
        cells_[i] = {};
        bubbles_.remove(c.column, c.row);
        if (selection_ == c) selection_ = {};
        gone.push_back(c);
    }
    if (!gone.empty()) {
        bubbles_.save();
        save();
    }
    return gone;
}

// The price depends on the item's level, and a balance equal to it is enough. The timer has to go
// along with the flag: if it stayed, the next load would make the bought item a bubble again or
// delete it.
bool MergeBoardModel::buyBubble(BoardCell c) {
    if (!isBubble(c)) return false;
    const int price = buyPrice(item(c).level);
    if (ItemCoinsCount::count() < price) return false;
    ItemCoinsCount::addCount(-price);
    cells_[indexOf(c)].bubble = false;
    bubbles_.remove(c.column, c.row);
    bubbles_.save();
    save();
    return true;
}

// Each cell is paired with the first other cell holding an equal item. Equal items in cells 2, 5
// and 9 give the pairs (2, 5), (5, 2) and (9, 2).
void MergeBoardModel::rebuildHints() {
    hintPairs_.clear();
    auto mergeable = [&](int i) {
        const Cell& c = cells_[i];
        return !c.item.empty() && c.item.type != kMagicStone && !c.bubble;
    };
    for (int i = 0; i < kCells; ++i) {
        if (!mergeable(i)) continue;
        for (int j = 0; j < kCells; ++j)
            if (j != i && mergeable(j) && cells_[j].item == cells_[i].item) {
                hintPairs_.push_back({cellAt(i), cellAt(j)});
                break;
            }
    }
}

// Counts in rounds of five seconds: the fifth sets the count to 0 and refills the hints, and odd
// counts give one. On a new board with a pair, left alone, that means hints at seconds 6, 8, 11
// and 13, and none in the first five.
std::optional<std::pair<BoardCell, BoardCell>> MergeBoardModel::onIdleSecond() {
    ++idleSeconds_;
    if (idleSeconds_ >= 5) {
        idleSeconds_ = 0;
        hintsLeft_ = 5;
    }
    // No pair, no hint: a board without twins has nothing to point at.
    if (idleSeconds_ % 2 == 1 && hintsLeft_ > 0 && !hintPairs_.empty()) {
        --hintsLeft_;
        return hintPairs_[static_cast<size_t>(randInt()) % hintPairs_.size()];
    }
    return std::nullopt;
}

}  // namespace peaks::merge
