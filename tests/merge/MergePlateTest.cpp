/*
 * Writes plate and bubble texts into the store by hand, loads them through a board's init or a
 * bubble list's load, and checks what was accepted. A plate is a row-by-row list of type and level
 * pairs, two pieces a cell, and init returns true when it had to make the first fill instead. Text
 * must be stored before init runs, since init reads both the plate and the bubbles.
 */
#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "core/GameClock.h"
#include "merge/MergeBubbles.h"
#include "merge/MergeCollection.h"

using namespace peaks::merge;

namespace {

// The first fill puts two level-1 flowers on (7, 1) and (8, 1) and 29 other level-1 items.
bool looksLikeFirstFill(const MergeBoardModel& b) {
    int items = 0;
    for (int r = 0; r < MergeBoardModel::kRows; ++r)
        for (int c = 0; c < MergeBoardModel::kColumns; ++c) items += b.item({c, r}).empty() ? 0 : 1;
    return b.item({7, 1}) == MergeItem{4, 1} && b.item({8, 1}) == MergeItem{4, 1} && items == 31;
}

std::string validPlate() {
    // Both items lie early in the text: (8, 4) ends by character 182, so the 251-character cut
    // still holds them and loses only empty cells at the end.
    MergeBoardModel b;
    b.setItem({0, 0}, {6, 3});
    b.setItem({8, 4}, {13, 15});
    return b.plateText();
}

}  // namespace

TEST_F(MergeTest, StoredPlateValidShortOrDamaged) {
    const std::string valid = validPlate();
    struct Case {
        const char* name;
        std::string plate;
        bool firstFill;
    } cases[] = {
        {"valid", valid, false},
        {"missing", "", true},
        {"125 characters", valid.substr(0, 125), true},
        // 126 to 251 characters pass a length test but hold fewer than 126 pieces
        {"damaged 126 characters", valid.substr(0, 126), true},
        {"damaged 251 characters", valid.substr(0, 251), true},
        {"damaged pieces", std::string(200, '*') + "1*2*", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeText(keys::merge_plate, c.plate);
        MergeBoardModel b;
        EXPECT_EQ(b.init(peaks::getNowSecs()), c.firstFill);
        EXPECT_EQ(looksLikeFirstFill(b), c.firstFill);
        if (!c.firstFill) {
            EXPECT_EQ(b.item({0, 0}), (MergeItem{6, 3}));
            EXPECT_EQ(b.item({8, 4}), (MergeItem{13, 15}));
        }
        // The count is 2 for the kept plate and 31 for a first fill.
        EXPECT_EQ(MergeBoardModel::storedItems(peaks::getNowSecs()).size(), c.firstFill ? 31u : 2u);
    }
}

TEST_F(MergeTest, FirstFillUnlocksItsChains) {
    MergeBoardModel b;
    b.init(peaks::getNowSecs());
    for (int type : {5, 2, 7, 8}) EXPECT_TRUE(MergeCollection::isUnlocked(type, 1));
    // The plate was written: a second board loads the same cells.
    MergeBoardModel again;
    EXPECT_FALSE(again.init(peaks::getNowSecs()));
    EXPECT_EQ(again.plateText(), b.plateText());
}

TEST_F(MergeTest, StoredValuesOutOfRangeReadAsEmpty) {
    std::string plate = "99*1*5*77*-3*2*";
    // The three cells above plus these make up all 126 pieces, so the plate is kept and only the
    // bad cells are emptied: an unknown type, a level past its chain's top and a negative type.
    for (int i = 3; i < MergeBoardModel::kCells; ++i) plate += "0*0*";
    writeText(keys::merge_plate, plate);
    MergeBoardModel b;
    EXPECT_FALSE(b.init(peaks::getNowSecs()));
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(b.item({c, 0}).empty());
}

TEST_F(MergeTest, BubblesExpireOnLoad) {
    const int now = peaks::getNowSecs();
    MergeBoardModel b;
    b.setItem({0, 0}, {3, 2});
    b.setItem({1, 0}, {3, 3});
    b.setItem({2, 0}, {3, 4});
    writeText(keys::merge_plate, b.plateText());
    // alive, past, more than 60 s ahead (clock moved back)
    writeText(keys::merge_bubbles,
              "0*0*" + std::to_string(now + 30) + "*1*0*" + std::to_string(now - 1) + "*2*0*" + std::to_string(now + 61));
    MergeBoardModel loaded;
    loaded.init(now);
    EXPECT_TRUE(loaded.isBubble({0, 0}));
    EXPECT_TRUE(loaded.item({1, 0}).empty());
    EXPECT_TRUE(loaded.item({2, 0}).empty());
    EXPECT_EQ(loaded.bubbles().timers().size(), 1u);
    // An item still inside a live bubble is not counted, and the two expired ones went with their
    // bubbles.
    EXPECT_EQ(MergeBoardModel::itemDatas().size(), 0u);
}

TEST_F(MergeTest, BubbleListWithATrailingPiece) {
    // Entries are column, row and end time; the lone 7 starts an unfinished entry and is dropped.
    writeText(keys::merge_bubbles, "3*4*500*7");
    MergeBubbles bubbles;
    bubbles.load();
    ASSERT_EQ(bubbles.timers().size(), 1u);
    EXPECT_EQ(bubbles.timers()[0].end, 500);
    EXPECT_EQ(bubbles.leftTime(3, 4, 440), 60);
    // 500 - 439 is 61, over the 60-second limit, so it reads as expired.
    EXPECT_EQ(bubbles.leftTime(3, 4, 439), 0);
}
