#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "merge/MergeBubbles.h"
#include "merge/MergeItems.h"

namespace peaks::merge {

struct BoardCell {
    int column = -1;
    int row = -1;
    bool operator==(const BoardCell&) const = default;
};

// What a drop did, for the board layer to animate.
struct DropResult {
    enum Kind { Returned, Stored, Merged, MergeRefused, Copied, Swapped } kind = Returned;
    std::optional<BoardCell> bubbleCopy;  // the cell of a merge's bubble copy
};

// The 9 x 7 merge board without its nodes: cells, bubbles, drops, the stored "merge_plate",
// random drops and hints. The bottom-right 2 x 2 corner never holds an item.
class MergeBoardModel {
public:
    static constexpr int kColumns = 9;
    static constexpr int kRows = 7;
    static constexpr int kCells = kColumns * kRows;

    static bool isValidReturn(int column, int row);
    static engine::Vec2 getPos(int column, int row);
    // A point in the board's space to its cell, or none off the board.
    static std::optional<BoardCell> hitTest(engine::Vec2 point);

    // Loads the stored plate (or makes the first fill) and saves; returns true for a first fill.
    bool init(int now);
    MergeItem item(BoardCell c) const;
    bool isBubble(BoardCell c) const;
    // Puts an item on a cell (ignored on a blocked cell); used by loading and tests.
    void setItem(BoardCell c, MergeItem item, bool bubble = false);
    int freeCount() const;
    bool canAddRandGood(int n) const { return freeCount() >= n; }
    bool canOverrideItem(int n) const { return canAddRandGood(n); }
    // First free cell in reading order; false when full.
    bool addItem(MergeItemType type, int level, BoardCell* placed = nullptr);
    bool removeItem(MergeItemType type, int level);
    void removeItemAt(BoardCell c);

    // True when dropping `from` on `to` would merge or copy (the drag hint).
    bool showsMergeHint(BoardCell from, BoardCell to) const;
    // The drop of the item of `from` at `to` (none: off the board); `storageTakes` is asked
    // for a drop off the board and stores the item when it answers true.
    DropResult drop(BoardCell from, std::optional<BoardCell> to, int now,
                    const std::function<bool(MergeItem)>& storageTakes);
    // Drops n random items of level 1..maxLevel; returns the cells filled, first filled first
    // (nothing without room for all n).
    std::vector<BoardCell> addRandTrain(int n, int topLevel);

    BoardCell selection() const { return selection_; }
    void clearSelection() { selection_ = {}; }

    void save();
    // Holds the board's saves while it lives and saves once at its end when one was asked for,
    // so a change of several steps (an order's two items, then its stones) is stored and
    // announced once. Everything is stored before the step that made it returns.
    class SaveOnce {
    public:
        explicit SaveOnce(MergeBoardModel& board) : board_(board) { ++board_.saveHolds_; }
        ~SaveOnce();
        SaveOnce(const SaveOnce&) = delete;
        SaveOnce& operator=(const SaveOnce&) = delete;

    private:
        MergeBoardModel& board_;
    };
    // Rebuilds itemDatas from the cells and the storage, storing and announcing nothing.
    void countItems();
    std::string plateText() const;
    static void reset();
    // The items a stored plate holds (none for a plate that is not whole), live bubbles left out.
    static std::vector<MergeItem> storedItems(int now);
    // Non-bubble board items, then the storage's slots: what build stages and orders count.
    static const std::vector<MergeItem>& itemDatas();

    // The per-second check of bubble items: each whose time is up disappears (a selection on it
    // is cleared). Returns the cells emptied.
    std::vector<BoardCell> expireBubbles(int now);
    // Buying a bubble item: for its coins it becomes a normal item. False (nothing taken) with
    // too few coins or on a cell without a bubble.
    bool buyBubble(BoardCell c);

    const std::vector<std::pair<BoardCell, BoardCell>>& hintPairs() const { return hintPairs_; }
    // One idle second; returns the pair to bounce when a hint is due.
    std::optional<std::pair<BoardCell, BoardCell>> onIdleSecond();
    MergeBubbles& bubbles() { return bubbles_; }

private:
    struct Cell {
        MergeItem item;
        bool bubble = false;
    };
    static int indexOf(BoardCell c) { return c.row * kColumns + c.column; }
    static BoardCell cellAt(int i) { return {i % kColumns, i / kColumns}; }
    bool loadInformation(int now);
    void firstFill();
    // Fills `count` free cells by repeated reading-order scans, each visited cell taking an item
    // at `percent` %; the item comes from `make`.
    template <class Make>
    std::vector<BoardCell> scatter(int count, int percent, Make&& make);
    DropResult dropOnCell(BoardCell from, BoardCell to, int now);
    void swap(BoardCell a, BoardCell b);
    std::optional<BoardCell> addBubbleCopy(MergeItem item, int now);
    void rebuildHints();

    std::array<Cell, kCells> cells_{};
    MergeBubbles bubbles_;
    BoardCell selection_;
    std::vector<std::pair<BoardCell, BoardCell>> hintPairs_;
    int idleSeconds_ = 0;
    int hintsLeft_ = 0;
    int saveHolds_ = 0;
    bool saveHeld_ = false;
};

}  // namespace peaks::merge
