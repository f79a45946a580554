/*
 * Drives the merge board model directly, with no scene or touches. The tests on MergeTest share
 * the fixture's board: loadBoard lays out the cells, a drop, purchase or expiry changes them, and
 * the checks read back the items, the selection, the bubble timers and sometimes the stored plate.
 * Time goes in as a plain number of seconds, so a bubble can run out without waiting. Storage goes
 * in as a callback, whose answer decides whether an item dropped off the board may leave it.
 */
#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "merge/MergeCollection.h"
#include "merge/MergeStorage.h"

using namespace peaks::merge;

namespace {
const BoardCell kA{0, 0}, kB{1, 0};
// Refuses every item, so no drop made with it can end in storage.
const auto kNoStorage = [](MergeItem) { return false; };
}  // namespace

// Type 15 is the stone: dropped on an ordinary item of a low enough level it becomes a second copy
// of it, otherwise the two change places. So {15, 1} on {3, 8} leaves {3, 8} in both cells, while
// on {3, 9} it only swaps. An empty target also counts as a swap, with the empty item going back
// to the source cell.
TEST_F(MergeTest, DropsOnAnotherItem) {
    struct Case {
        const char* name;
        MergeItem source, target;
        DropResult::Kind kind;
        MergeItem sourceAfter, targetAfter;
    } cases[] = {
        {"twins merge", {5, 2}, {5, 2}, DropResult::Merged, {}, {5, 3}},
        {"other level swaps", {5, 2}, {5, 3}, DropResult::Swapped, {5, 3}, {5, 2}},
        {"other chain swaps", {5, 2}, {2, 2}, DropResult::Swapped, {2, 2}, {5, 2}},
        {"onto empty moves", {5, 2}, {}, DropResult::Swapped, {}, {5, 2}},
        {"top with no wider chain refused", {8, 14}, {8, 14}, DropResult::MergeRefused, {8, 14}, {8, 14}},
        {"two stones swap", {15, 1}, {15, 1}, DropResult::Swapped, {15, 1}, {15, 1}},
        {"stone 1 copies level 8", {15, 1}, {3, 8}, DropResult::Copied, {3, 8}, {3, 8}},
        {"stone 1 refuses level 9", {15, 1}, {3, 9}, DropResult::Swapped, {3, 9}, {15, 1}},
        {"stone 2 copies level 10", {15, 2}, {3, 10}, DropResult::Copied, {3, 10}, {3, 10}},
        {"stone 2 refuses level 11", {15, 2}, {5, 11}, DropResult::Swapped, {5, 11}, {15, 2}},
        {"stone 3 copies level 12", {15, 3}, {6, 12}, DropResult::Copied, {6, 12}, {6, 12}},
        {"stone onto empty moves", {15, 3}, {}, DropResult::Swapped, {}, {15, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadBoard({{kA, c.source}, {kB, c.target}});
        const DropResult r = board.drop(kA, kB, peaks::getNowSecs(), kNoStorage);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(board.item(kA), c.sourceAfter);
        EXPECT_EQ(board.item(kB), c.targetAfter);
        // The selection follows the drop to the target cell even when the merge is refused and
        // nothing moved.
        EXPECT_EQ(board.selection(), kB);
        // Every change is on the stored plate.
        EXPECT_EQ(readText(keys::merge_plate), board.plateText());
    }
}

TEST_F(MergeTest, MergeUnlocksTheMadeLevelAndMayDropABubbleCopy) {
    loadBoard({{kA, {1, 4}}, {kB, {1, 4}}});
    const int now = peaks::getNowSecs();
    const DropResult r = board.drop(kA, kB, now, kNoStorage);
    ASSERT_EQ(r.kind, DropResult::Merged);
    EXPECT_TRUE(MergeCollection::isUnlocked(1, 5));
    // The copy is optional, so it must be asserted before the lines below dereference it.
    ASSERT_TRUE(r.bubbleCopy);
    EXPECT_EQ(board.item(*r.bubbleCopy), (MergeItem{1, 5}));
    EXPECT_TRUE(board.isBubble(*r.bubbleCopy));
    // The timer starts at the merge and runs for 60 seconds.
    EXPECT_EQ(board.bubbles().leftTime(r.bubbleCopy->column, r.bubbleCopy->row, now), 60);
    // A bubble is not counted as owned, and does not merge with its twin.
    EXPECT_EQ(MergeBoardModel::itemDatas().size(), 1u);
    EXPECT_FALSE(board.showsMergeHint(kB, *r.bubbleCopy));
}

TEST_F(MergeTest, SwapCarriesTheBubbleAndItsSeconds) {
    loadBoard({{kA, {2, 3}}, {kB, {4, 1}}});
    const int now = peaks::getNowSecs();
    // A bubble has two parts kept apart: the flag on the cell, set by the third argument here, and
    // the end time in the timer list, added on the next line. A swap has to move both.
    board.setItem(kA, {2, 3}, true);
    board.bubbles().add(kA.column, kA.row, now + 42);
    const DropResult r = board.drop(kA, kB, now, kNoStorage);
    EXPECT_EQ(r.kind, DropResult::Swapped);
    EXPECT_TRUE(board.isBubble(kB));
    EXPECT_FALSE(board.isBubble(kA));
    EXPECT_EQ(board.bubbles().leftTime(kB.column, kB.row, now), 42);
    EXPECT_EQ(board.bubbles().leftTime(kA.column, kA.row, now), 0);
    // The stored list moved too: a reload keeps the bubble on its new cell.
    MergeBoardModel again;
    // Loading 10 seconds later leaves 32 of the 42 seconds, so the bubble must still be live after
    // the reload.
    again.init(now + 10);
    EXPECT_TRUE(again.isBubble(kB));
    EXPECT_EQ(again.item(kB), (MergeItem{2, 3}));
}

TEST_F(MergeTest, BubblesDisappearOrAreBought) {
    const int now = peaks::getNowSecs();
    loadBoard({{kA, {9, 6}}, {kB, {9, 3}}, {{2, 0}, {9, 2}}});
    board.setItem(kA, {9, 6}, true);
    board.setItem(kB, {9, 3}, true);
    board.bubbles().add(kA.column, kA.row, now + 60);
    board.bubbles().add(kB.column, kB.row, now + 60);
    // Source and target are the same cell, which the board takes as a tap.
    board.drop(kA, kA, now, kNoStorage);  // a tap selects it
    ASSERT_EQ(board.selection(), kA);

    // addCount takes a difference, so subtracting the present count first makes the total exactly
    // 5000.
    peaks::ItemCoinsCount::addCount(-peaks::ItemCoinsCount::count() + 5000);
    EXPECT_FALSE(board.buyBubble({2, 0}));         // not a bubble
    EXPECT_TRUE(board.buyBubble(kB));               // level 3 costs nothing
    EXPECT_EQ(peaks::ItemCoinsCount::count(), 5000);
    EXPECT_FALSE(board.isBubble(kB));
    // The end second itself counts as expired: at now + 59 one second is left, at now + 60 none.
    // Both bubbles had the same end time, so getting only kA back also shows that buying kB
    // removed its timer.
    EXPECT_TRUE(board.expireBubbles(now + 59).empty());
    EXPECT_EQ(board.expireBubbles(now + 60), (std::vector<BoardCell>{kA}));
    EXPECT_TRUE(board.item(kA).empty());
    // The expired cell was the selected one, so the selection falls back to the default cell along
    // with it.
    EXPECT_EQ(board.selection(), BoardCell{});
    EXPECT_EQ(board.item(kB), (MergeItem{9, 3}));  // the bought one stays
    EXPECT_TRUE(board.bubbles().timers().empty());
}

TEST_F(MergeTest, ATapOrADropOnTheBlockedCornerReturnsTheItem) {
    for (BoardCell to : {kA, BoardCell{7, 5}, BoardCell{8, 6}}) {
        loadBoard({{kA, {5, 2}}});
        EXPECT_EQ(board.drop(kA, to, peaks::getNowSecs(), kNoStorage).kind, DropResult::Returned);
        EXPECT_EQ(board.item(kA), (MergeItem{5, 2}));
        EXPECT_EQ(board.selection(), kA);
    }
    // Setting an item on a blocked cell is ignored, and the cell still reads as empty.
    board.setItem({8, 6}, {5, 1});
    EXPECT_TRUE(board.item({8, 6}).empty());
}

TEST_F(MergeTest, ADropOffTheBoardGoesToStorage) {
    // The returned bool matters: the item leaves its cell only when storage reports that it took
    // it.
    const auto storage = [](MergeItem it) { return MergeStorage::addItem(it.type, it.level); };
    struct Case {
        const char* name;
        bool bubble;
        int filledSlots;
        DropResult::Kind kind;
    } cases[] = {
        {"stored", false, 0, DropResult::Stored},
        {"bubble stays", true, 0, DropResult::Returned},
        {"full storage", false, 3, DropResult::Returned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Storage is static and outlives each loadBoard, so items from the case before would
        // otherwise fill its slots.
        MergeStorage::reset();
        for (int i = 0; i < c.filledSlots; ++i) MergeStorage::addItem(1, 1);
        loadBoard({{kA, {6, 4}}});
        board.setItem(kA, {6, 4}, c.bubble);
        // No target cell means the item was let go outside the board.
        EXPECT_EQ(board.drop(kA, std::nullopt, peaks::getNowSecs(), storage).kind, c.kind);
        const bool stored = c.kind == DropResult::Stored;
        EXPECT_EQ(board.item(kA).empty(), stored);
        // In the full case slot 0 holds the filler {1, 1}, so it differs from {6, 4} just as an
        // empty slot does.
        EXPECT_EQ(MergeStorage::slots()[0] == (MergeItem{6, 4}), stored);
    }
}

// The offsets 12 and 16 are the board's left and bottom edges. Touch y grows upwards while rows
// count down from the top, so y = 17 gives row 6 and y = 618 gives row 0.
TEST(MergeBoardGeometry, HitTest) {
    struct Case {
        float x, y;
        std::optional<BoardCell> cell;
    } cases[] = {
        {12.0f, 100.0f, std::nullopt},      // on the left edge: off
        {13.0f, 17.0f, BoardCell{0, 6}},    // bottom-left
        {12.0f + 775.0f, 300.0f, BoardCell{8, 3}},  // the last 3 px of the right edge land in column 8
        {12.0f + 777.0f, 300.0f, std::nullopt},
        {100.0f, 16.0f + 602.0f, BoardCell{1, 0}},
        {100.0f, 16.0f + 603.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(MergeBoardModel::hitTest({c.x, c.y}), c.cell);
    }
    // The centre of every cell hits that cell.
    for (int r = 0; r < MergeBoardModel::kRows; ++r)
        for (int c = 0; c < MergeBoardModel::kColumns; ++c)
            EXPECT_EQ(MergeBoardModel::hitTest(MergeBoardModel::getPos(c, r)), (BoardCell{c, r}));
}

TEST_F(MergeTest, RandomDropsNeedRoomForAll) {
    loadBoard({});
    // 59 cells can hold items, the 9 by 7 grid less its blocked corner, so 54 items leave 5 free.
    for (int i = 0; i < 54; ++i) ASSERT_TRUE(board.addItem(3, 1));
    EXPECT_EQ(board.freeCount(), 5);
    // All or nothing: six items do not fit in five cells, so none is placed.
    EXPECT_TRUE(board.addRandTrain(6, 3).empty());
    EXPECT_EQ(board.freeCount(), 5);
    // The second argument caps the level, and each item placed is also unlocked in the collection.
    const std::vector<BoardCell> placed = board.addRandTrain(5, 9);
    ASSERT_EQ(placed.size(), 5u);
    for (const BoardCell& c : placed) {
        const MergeItem it = board.item(c);
        EXPECT_GE(it.level, 1);
        EXPECT_LE(it.level, 9);
        EXPECT_LE(it.type, 8);  // stage 0 opens 8 chains
        EXPECT_TRUE(MergeCollection::isUnlocked(it.type, it.level));
    }
    EXPECT_EQ(board.freeCount(), 0);
}

TEST_F(MergeTest, IdleHintsNeedAPair) {
    // Equal levels are not enough for a hint; the types must match too.
    loadBoard({{kA, {5, 2}}, {kB, {2, 2}}});
    EXPECT_TRUE(board.hintPairs().empty());
    for (int s = 0; s < 20; ++s) EXPECT_FALSE(board.onIdleSecond());
    loadBoard({{kA, {5, 2}}, {{4, 4}, {5, 2}}});
    // One matching pair gives two entries.
    ASSERT_EQ(board.hintPairs().size(), 2u);
    int bounces = 0;
    for (int s = 0; s < 20; ++s)
        if (auto pair = board.onIdleSecond()) {
            ++bounces;
            EXPECT_EQ(board.item(pair->first), board.item(pair->second));
        }
    // Which second brings the bounce is left open; one within 20 is enough.
    EXPECT_GT(bounces, 0);
}
