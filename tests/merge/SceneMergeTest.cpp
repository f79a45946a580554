#include <gtest/gtest.h>

#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "engine/base/Engine.h"
#include "engine/platform/LocalTime.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Text.h"
#include "core/ItemCoinsCount.h"
#include "merge/ItemMergeInfoBoard.h"
#include "merge/LayerMergeBoard.h"
#include "merge/LayerMergeStorage.h"
#include "merge/MergeChests.h"
#include "merge/MergeSeason.h"
#include "merge/MergeStorage.h"
#include "merge/NodeMergeItem.h"
#include "merge/SceneMerge.h"
#include "merge/StoredText.h"
#include "names/KeyNames.h"
#include "MergeSceneFixture.h"

namespace {

using namespace peaks::merge;

class SceneMergeTest : public MergeSceneTest {
protected:
    engine::Vec2 at(SceneMerge* merge, BoardCell c) {
        return merge->board()->convertToWorldSpace(MergeBoardModel::getPos(c.column, c.row));
    }
    void drag(SceneMerge* merge, BoardCell from, BoardCell to) { testdriver::drag(at(merge, from), at(merge, to)); }
    MergeItem stored(BoardCell c) {
        MergeBoardModel reread;
        reread.init(peaks::getNowSecs());
        return reread.item(c);
    }
};

std::string textChildOf(engine::Node* node) {
    auto* text = dynamic_cast<engine::ui::Text*>(node->getChildByName("Text"));
    return text != nullptr ? text->getString() : "";
}

const MergeItem kFlower1{4, 1}, kFlower2{4, 2}, kFood1{5, 1}, kStone1{15, 1};

struct DragCase {
    const char* name;
    MergeItem from, to;
    MergeItem fromAfter, toAfter;
};

// Dragging one item onto another: equal items merge, a stone copies, the rest swap or move.
TEST_F(SceneMergeTest, DragsMergeSwapMoveAndCopy) {
    const DragCase cases[] = {
        {"two equal items merge", kFlower1, kFlower1, {}, kFlower2},
        {"different items swap", kFlower1, kFood1, kFood1, kFlower1},
        {"onto an empty cell it moves", kFood1, {}, {}, kFood1},
        {"a stone copies a low item", kStone1, kFood1, kFood1, kFood1},
        {"two stones swap", kStone1, {15, 2}, {15, 2}, kStone1},
    };
    const BoardCell a{2, 3}, b{3, 3};
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        storePlate({{a, c.from}, {b, c.to}});
        SceneMerge* merge = open();
        ASSERT_NE(merge, nullptr);
        drag(merge, a, b);
        seconds(1.0f);
        EXPECT_EQ(merge->board()->model().item(a), c.fromAfter);
        EXPECT_EQ(merge->board()->model().item(b), c.toAfter);
        // The cells show what they hold, back on their places.
        for (BoardCell cell : {a, b}) {
            NodeMergeItem* node = merge->board()->cellNode(cell);
            EXPECT_EQ(node->shownItem(), merge->board()->model().item(cell));
            EXPECT_EQ(node->sprite()->isVisible(), !merge->board()->model().item(cell).empty());
            EXPECT_FLOAT_EQ(node->getPositionX(), MergeBoardModel::getPos(cell.column, cell.row).x);
        }
        EXPECT_EQ(stored(a), c.fromAfter);
        EXPECT_EQ(stored(b), c.toAfter);
        merge->removeFromParent();
    }
}

// A drop on the storage button stores the item; anywhere else off the board it goes back.
TEST_F(SceneMergeTest, ADropOnTheStorageButtonStoresTheItem) {
    const BoardCell a{0, 0}, b{1, 0};
    storePlate({{a, kFood1}, {b, kFlower1}});
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    ASSERT_NE(merge->storageButton(), nullptr);
    EXPECT_EQ(merge->storageButton()->getChildByName("Text") != nullptr, true);
    testdriver::drag(at(merge, a), testdriver::centreOf(merge->storageButton()));
    seconds(0.5f);
    EXPECT_TRUE(merge->board()->model().item(a).empty());
    EXPECT_EQ(MergeStorage::slots().front(), kFood1);
    EXPECT_FALSE(merge->board()->cellNode(a)->sprite()->isVisible());
    // Off the board but not on the button: back to its cell.
    testdriver::drag(at(merge, b), merge->board()->convertToWorldSpace({790, 700}));
    seconds(0.6f);
    EXPECT_EQ(merge->board()->model().item(b), kFlower1);
    EXPECT_EQ(merge->board()->selectionFrame()->isVisible(), true);
}

// The merged plate is in the store by the end of the frame: a stop before the next one keeps it.
TEST_F(SceneMergeTest, TheMergedPlateSurvivesAStopBetweenFrames) {
    const BoardCell a{4, 2}, b{5, 2};
    storePlate({{a, kFlower1}, {b, kFlower1}});
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    drag(merge, a, b);
    // The process ends here: no flush, no more frames.
    engine::resetEngine();
    engine::UserDefault::destroyInstance();
    engine::UserDefault::setDataDirectory(dir_.string());
    EXPECT_EQ(stored(b), kFlower2);
    EXPECT_TRUE(stored(a).empty());
}

// A chest's items fly from the chest onto free cells; the chest is taken at the tap.
TEST_F(SceneMergeTest, AChestDropsItsItemsWithTheirFlights) {
    storePlate({{{0, 0}, kFood1}});
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    ASSERT_EQ(MergeChests::count(0), 2);
    EXPECT_EQ(merge->chestCount()->getString(), "x2");
    const int before = merge->board()->model().freeCount();
    tap(merge->chestButton());
    EXPECT_EQ(MergeChests::count(0), 1);
    EXPECT_EQ(merge->board()->model().freeCount(), before - MergeChests::kind(0).items);
    int flying = 0;
    for (int i = 0; i < MergeBoardModel::kCells; ++i) {
        NodeMergeItem* node = merge->board()->cellNode({i % 9, i / 9});
        if (node != nullptr && !node->shownItem().empty() && !(node->cell() == BoardCell{0, 0})) flying += node->getNumberOfRunningActions() > 0;
    }
    EXPECT_EQ(flying, MergeChests::kind(0).items);
    seconds(2.0f);
    for (int i = 0; i < MergeBoardModel::kCells; ++i) {
        NodeMergeItem* node = merge->board()->cellNode({i % 9, i / 9});
        if (node == nullptr) continue;
        EXPECT_TRUE(node->isVisible());
        EXPECT_FLOAT_EQ(node->getPositionY(), MergeBoardModel::getPos(i % 9, i / 9).y);
    }
    EXPECT_EQ(merge->chestCount()->getString(), "x1");
}

// Banked tickets turn into chests when the scene opens: 44 make 2 and leave 14.
TEST_F(SceneMergeTest, BankedTicketsBecomeChestsOnOpening) {
    MergeChests::addTicket(44);
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(MergeChests::count(0), 4);
    EXPECT_EQ(MergeChests::ticket(), 14);
    seconds(1.5f);
    EXPECT_EQ(merge->ticketText()->getString(), "14/15");
    EXPECT_EQ(merge->chestCount()->getString(), "x4");
}

// A tap selects an item: the panel names it and what a merge makes of it, and sells it for its price.
TEST_F(SceneMergeTest, TheSelectedItemsPanelSellsIt) {
    const struct {
        MergeItem item;
        int coins;
        const char* title;
    } cases[] = {{kFlower1, 20, "Flower lv.1"}, {{14, 16}, 50000, "Adventure lv.16"}};
    const BoardCell a{2, 2};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        storePlate({{a, c.item}});
        SceneMerge* merge = open();
        ASSERT_NE(merge, nullptr);
        ItemMergeInfoBoard* info = merge->infoBoard();
        ASSERT_NE(info, nullptr);
        EXPECT_FALSE(info->sellButton()->isVisible());
        testdriver::drag(at(merge, a), at(merge, a), 1);
        frames(2);
        ASSERT_TRUE(info->sellButton()->isVisible());
        EXPECT_EQ(info->title()->getString(), c.title);
        const int before = peaks::ItemCoinsCount::count();
        tap(info->sellButton());
        EXPECT_EQ(peaks::ItemCoinsCount::count(), before + c.coins);
        EXPECT_TRUE(merge->board()->model().item(a).empty());
        EXPECT_TRUE(stored(a).empty());
        EXPECT_FALSE(info->sellButton()->isVisible());
        merge->removeFromParent();
    }
}

// A bubble item is kept for its price; a level-3 one costs nothing.
TEST_F(SceneMergeTest, ABubbleItemIsKeptForItsPrice) {
    const BoardCell a{1, 1};
    MergeBoardModel plate;
    plate.setItem(a, {4, 3}, true);
    writeText(keys::merge_plate, plate.plateText());
    plate.bubbles().add(a.column, a.row, peaks::getNowSecs() + 40);
    plate.bubbles().save();
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    ASSERT_TRUE(merge->board()->model().isBubble(a));
    testdriver::drag(at(merge, a), at(merge, a), 1);
    frames(2);
    ItemMergeInfoBoard* info = merge->infoBoard();
    ASSERT_TRUE(info->buyButton()->isVisible());
    const int before = peaks::ItemCoinsCount::count();
    tap(info->buyButton());
    EXPECT_EQ(peaks::ItemCoinsCount::count(), before);
    EXPECT_FALSE(merge->board()->model().isBubble(a));
    EXPECT_EQ(merge->board()->model().item(a), (MergeItem{4, 3}));
    EXPECT_FALSE(merge->board()->cellNode(a)->bubbleMark()->isVisible());
}

// The storage popup hands a stored item back to the board and sells the next slot: the first for 100.
TEST_F(SceneMergeTest, TheStoragePopupGivesItemsBackAndSellsSlots) {
    storePlate({{{0, 0}, kFood1}});
    ASSERT_TRUE(MergeStorage::addItem(4, 2));
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    auto* storage = openStorage(merge);
    ASSERT_NE(storage, nullptr);
    ASSERT_EQ(storage->slots().size(), 4u);  // three slots and the one for sale
    EXPECT_TRUE(storage->slots()[0].picture->isVisible());
    EXPECT_FALSE(storage->slots()[1].picture->isVisible());
    EXPECT_TRUE(storage->slots()[3].buy->isVisible());
    tap(storage->slots()[0].take);
    seconds(0.5f);
    EXPECT_TRUE(MergeStorage::slots()[0].empty());
    EXPECT_EQ(merge->board()->model().item({1, 0}), (MergeItem{4, 2}));
    EXPECT_FALSE(storage->slots()[0].picture->isVisible());
    const int coins = peaks::ItemCoinsCount::count();
    tap(storage->slots()[3].buy);
    frames(2);
    EXPECT_EQ(peaks::ItemCoinsCount::count(), coins - 100);
    EXPECT_EQ(MergeStorage::getCount(), 4);
    ASSERT_EQ(storage->slots().size(), 5u);
    EXPECT_FALSE(storage->slots()[3].buy->isVisible());
    EXPECT_TRUE(storage->slots()[4].buy->isVisible());
    shoot("merge_storage");
    EXPECT_EQ(standInPixels(), 0);
    // Closed, the storage button counts what is left in the slots.
    tap(storage->closeButton());
    seconds(0.6f);
    EXPECT_EQ(textChildOf(merge->storageButton()), "0/4");
}

// Mid-game, as a player sees it: the board's items on their cells, the side panel, no stand-ins.
TEST_F(SceneMergeTest, TheBoardMidGameAsAPlayerSeesIt) {
    storePlate({{{0, 0}, kFlower1}, {{1, 0}, kFlower1}, {{2, 0}, {7, 6}}, {{3, 1}, {13, 15}}, {{8, 4}, {14, 16}}, {{0, 6}, kStone1}});
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    testdriver::drag(at(merge, {3, 1}), at(merge, {3, 1}), 1);  // the treasure selected
    seconds(0.6f);
    shoot("merge_board_mid_game");
    EXPECT_EQ(standInPixels(), 0);
    // The wooden frame around the cells and the paper cells themselves.
    auto wood = [](const engine::Color4B& c) { return c.r > 120 && c.r < 215 && c.g > 60 && c.g < 150 && c.b < 90; };
    auto paper = [](const engine::Color4B& c) { return c.r > 235 && c.g > 215 && c.b > 180; };
    EXPECT_GT(count(27, 80, 36, 640, wood), 2000);
    EXPECT_GT(count(40, 60, 800, 660, paper), 100000);
    // The top-level adventure item's green on the right of the board, the side panel's paper.
    auto green = [](const engine::Color4B& c) { return c.g > 130 && c.r < 150 && c.b < 120; };
    const engine::Vec2 top = at(merge, {8, 4});
    EXPECT_GT(count(static_cast<int>(top.x) - 35, 720 - static_cast<int>(top.y) - 35, static_cast<int>(top.x) + 35,
                    720 - static_cast<int>(top.y) + 35, green),
              600);
    EXPECT_GT(count(890, 60, 1190, 660, paper), 60000);
}

}  // namespace
