/*
 * Checks how banked tickets become chests, how the count of each chest kind is kept, and how
 * opening a chest fills the board. Every test starts from the fixture's fresh store, which holds
 * two chests of kind 0.
 */
#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "merge/MergeChests.h"

using namespace peaks::merge;

TEST_F(MergeTest, TicketsBecomeChests) {
    // Each 15 tickets make one chest and the rest stays banked: 44 gives 2 chests and leaves 14. A
    // negative bank gives no chest and is put back to 0.
    struct Case {
        int banked, chests, left;
    } cases[] = {{44, 2, 14}, {14, 0, 14}, {15, 1, 0}, {-8, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.banked);
        peaks::setIntValue(keys::merge_ticket, c.banked);
        EXPECT_EQ(MergeChests::takeTicketChests(), c.chests);
        EXPECT_EQ(MergeChests::ticket(), c.left);
    }
    MergeChests::addTicket(5);
    EXPECT_EQ(MergeChests::ticket(), 5);
}

TEST_F(MergeTest, ChestCountsAndTheShownKind) {
    EXPECT_EQ(MergeChests::count(0), 2);
    EXPECT_EQ(MergeChests::count(1), 0);
    MergeChests::addCount(-5, 0);
    // Taking 5 from 2 stops at 0, not at -3.
    EXPECT_EQ(MergeChests::count(0), 0);
    EXPECT_EQ(MergeChests::shownKind(), 0);
    MergeChests::addCount(1, 1);
    EXPECT_EQ(MergeChests::shownKind(), 1);
    MergeChests::addCount(1, 2);
    // Kinds 1 and 2 both have a chest here, and the higher one is shown.
    EXPECT_EQ(MergeChests::shownKind(), 2);
    MergeChests::reset();
    EXPECT_EQ(MergeChests::count(0), 2);
    EXPECT_EQ(MergeChests::count(2), 0);
}

TEST_F(MergeTest, OpeningTakesTheChestAtTheTap) {
    loadBoard({});
    MergeChests::addCount(-1, 0);  // one chest left
    EXPECT_EQ(MergeChests::open(0, board), MergeChests::Open::Opened);
    EXPECT_EQ(MergeChests::count(0), 0);
    EXPECT_EQ(board.freeCount(), 59 - 6);
    // A second tap while the first chest still drops finds no chest: no free opening.
    EXPECT_EQ(MergeChests::open(0, board), MergeChests::Open::NoChest);
    EXPECT_EQ(board.freeCount(), 59 - 6);
}

TEST_F(MergeTest, AChestNeedsRoomForAllItsItems) {
    loadBoard({});
    MergeChests::addCount(1, 1);  // kind 1 drops 7
    while (board.freeCount() > 6) board.addItem(3, 1);
    EXPECT_EQ(MergeChests::open(1, board), MergeChests::Open::NoRoom);
    EXPECT_EQ(MergeChests::count(1), 1);
    // Exactly 6 cells are free, just enough for the 6 items of kind 0.
    EXPECT_EQ(MergeChests::open(0, board), MergeChests::Open::Opened);
    EXPECT_EQ(board.freeCount(), 0);
}
