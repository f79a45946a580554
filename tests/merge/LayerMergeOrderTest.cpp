#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/ui/TextWarmUp.h"
#include "engine/platform/LocalTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "merge/ItemOrderIcon.h"
#include "merge/LayerMergeBoard.h"
#include "merge/LayerMergeOrder.h"
#include "merge/MergeCollection.h"
#include "merge/MergeOrders.h"
#include "merge/MergeSeason.h"
#include "merge/NodeMergeItem.h"
#include "merge/SceneMerge.h"
#include "merge/StoredText.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "MergeSceneFixture.h"

namespace {

using namespace peaks::merge;

// Three orders: coins for sand 7 and a flower, stones for clothes 9 and food, coins for sand 7 and a flower.
const char* const kOrders = "11*4000*1*7*4*1*26*1*7*9*5*1*11*4000*1*7*4*1";

// The merge scene on a fresh store in a running season, the first chain top collected.
class LayerMergeOrderTest : public MergeSceneTest {
protected:
    void SetUp() override {
        MergeSceneTest::SetUp();
        MergeCollection::setUnlocked(1, 7, true);
        writeText(keys::merge_order_datas, kOrders);
        peaks::setIntValue(keys::merge_order_end, peaks::getNowSecs() + 3600);
    }
    SceneMerge* open(std::initializer_list<std::pair<BoardCell, MergeItem>> cells) {
        storePlate(cells);
        return MergeSceneTest::open();
    }
    LayerMergeOrder* openOrders(SceneMerge* merge) {
        tap(merge->orderIcon()->button());
        seconds(0.5f);
        return dynamic_cast<LayerMergeOrder*>(merge->getChildByName("LayerMergeOrder"));
    }
    static int countOnBoard(SceneMerge* merge, MergeItem item) {
        int n = 0;
        for (int c = 0; c < MergeBoardModel::kColumns; ++c)
            for (int r = 0; r < MergeBoardModel::kRows; ++r) n += merge->board()->model().item({c, r}) == item;
        return n;
    }
};

// A ready order pays its coins once: its items leave the board, the order leaves the stored set,
// and a second tap on the row now showing the next order delivers nothing.
TEST_F(LayerMergeOrderTest, AReadyOrderIsDeliveredAndPaidOnce) {
    SceneMerge* merge = open({{{0, 0}, {1, 7}}, {{1, 0}, {4, 1}}, {{2, 0}, {5, 1}}});
    ASSERT_NE(merge, nullptr);
    EXPECT_TRUE(merge->orderIcon()->badge()->isVisible());
    EXPECT_FALSE(merge->orderIcon()->lock()->isVisible());
    LayerMergeOrder* orders = openOrders(merge);
    ASSERT_NE(orders, nullptr);
    const LayerMergeOrder::Row& first = orders->rows()[0];
    EXPECT_EQ(first.have[0]->getString(), "1");
    EXPECT_EQ(first.have[1]->getString(), "1");
    EXPECT_EQ(orders->rows()[1].have[0]->getString(), "0");
    EXPECT_EQ(orders->rows()[1].have[0]->getTextColor(), (engine::Color4B{255, 0, 0, 255}));
    EXPECT_FALSE(orders->rows()[3].node->isVisible());
    shoot("merge_orders");
    EXPECT_EQ(standInPixels(), 0);

    const int coins = peaks::ItemCoinsCount::count();
    tap(first.deliver);
    frames(2);
    EXPECT_EQ(peaks::ItemCoinsCount::count(), coins + 4000);
    EXPECT_EQ(countOnBoard(merge, {1, 7}), 0);
    EXPECT_EQ(countOnBoard(merge, {4, 1}), 0);
    EXPECT_EQ(merge->board()->model().item({2, 0}), (MergeItem{5, 1}));
    ASSERT_EQ(MergeOrders::datas().size(), 2u);
    EXPECT_EQ(readText(keys::merge_order_datas), "26*1*7*9*5*1*11*4000*1*7*4*1");
    EXPECT_FALSE(orders->rows()[2].node->isVisible());

    // The first row now asks for clothes 9, which the board lacks: the tap pays nothing and closes.
    tap(orders->rows()[0].deliver);
    seconds(0.6f);
    EXPECT_EQ(peaks::ItemCoinsCount::count(), coins + 4000);
    EXPECT_EQ(MergeOrders::datas().size(), 2u);
    EXPECT_EQ(merge->getChildByName("LayerMergeOrder"), nullptr);
    EXPECT_FALSE(merge->orderIcon()->badge()->isVisible());
}

// A stone order waits for free cells: on a full board it shows the tip and takes nothing.
TEST_F(LayerMergeOrderTest, AStoneOrderNeedsRoomOnTheBoard) {
    writeText(keys::merge_order_datas, "26*1*7*9*5*1*11*4000*1*7*4*1*11*4000*1*7*4*1");
    SceneMerge* merge = open({{{0, 0}, {7, 9}}, {{1, 0}, {5, 1}}});
    ASSERT_NE(merge, nullptr);
    MergeBoardModel& model = merge->board()->model();
    for (int c = 0; c < MergeBoardModel::kColumns; ++c)
        for (int r = 0; r < MergeBoardModel::kRows; ++r)
            if (MergeBoardModel::isValidReturn(c, r) && model.item({c, r}).empty()) model.setItem({c, r}, {3, 1});
    LayerMergeOrder* orders = openOrders(merge);
    ASSERT_NE(orders, nullptr);
    tap(orders->rows()[0].deliver);
    frames(2);
    EXPECT_EQ(MergeOrders::datas().size(), 3u);
    EXPECT_EQ(model.item({0, 0}), (MergeItem{7, 9}));
    EXPECT_EQ(orders->description()->getString(), "The board is full!");
    // With a cell freed the stone lands on the board.
    model.setItem({6, 6}, {});
    model.setItem({5, 6}, {});
    tap(orders->rows()[0].deliver);
    frames(2);
    EXPECT_EQ(MergeOrders::datas().size(), 2u);
    EXPECT_EQ(countOnBoard(merge, {15, 1}), 1);
}

// A new set costs 500 coins; short of them nothing is paid or drawn.
TEST_F(LayerMergeOrderTest, ANewSetIsBoughtForCoins) {
    struct Case {
        int coins;
        bool drawn;
    } cases[] = {{499, false}, {500, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        writeText(keys::merge_order_datas, kOrders);
        peaks::ItemCoinsCount::addCount(c.coins - peaks::ItemCoinsCount::count());
        SceneMerge* merge = open({});
        ASSERT_NE(merge, nullptr);
        LayerMergeOrder* orders = openOrders(merge);
        ASSERT_NE(orders, nullptr);
        tap(orders->refreshButton());
        frames(2);
        EXPECT_EQ(peaks::ItemCoinsCount::count(), c.drawn ? 0 : c.coins);
        EXPECT_EQ(readText(keys::merge_order_datas) != kOrders, c.drawn);
        EXPECT_EQ(MergeOrders::datas().size(), 3u);
        merge->removeFromParent();
    }
}

// Below the first chain top there are no orders: the button is locked and opens nothing.
TEST_F(LayerMergeOrderTest, TheButtonIsLockedWithoutOrders) {
    MergeCollection::reset();
    SceneMerge* merge = open({{{0, 0}, {1, 7}}, {{1, 0}, {4, 1}}});
    ASSERT_NE(merge, nullptr);
    EXPECT_TRUE(merge->orderIcon()->lock()->isVisible());
    EXPECT_FALSE(merge->orderIcon()->badge()->isVisible());
    tap(merge->orderIcon()->button());
    seconds(0.5f);
    EXPECT_EQ(merge->getChildByName("LayerMergeOrder"), nullptr);
}

// Seven orders: the rows in the list's window are there on the opening frame, the rest come in
// the next frames, each placed and drawn with its own order. A delivery that leaves the rows
// below short of items shows their not-ready caption in place of the other.
TEST_F(LayerMergeOrderTest, SevenRowsComeInViewFirstAndShowTheirState) {
    MergeCollection::setUnlocked(7, 14, true);
    std::string seven;
    for (int i = 0; i < 7; ++i) seven += std::string(i ? "*" : "") + "11*" + std::to_string(1000 + i) + "*1*7*4*1";
    writeText(keys::merge_order_datas, seven);
    SceneMerge* merge = open({{{0, 0}, {1, 7}}, {{1, 0}, {4, 1}}});
    ASSERT_NE(merge, nullptr);
    auto* orders = LayerMergeOrder::create();
    merge->addChild(orders, 5);
    frames(1);
    EXPECT_GE(orders->rows().size(), 4u);
    EXPECT_LT(orders->rows().size(), 7u);
    seconds(0.5f);
    ASSERT_EQ(orders->rows().size(), 7u);
    auto caption = [](const LayerMergeOrder::Row& row) {
        const bool ready = row.deliverText->isVisible();
        EXPECT_NE(ready, row.waitingText->isVisible());
        return (ready ? row.deliverText : row.waitingText)->getString();
    };
    for (size_t i = 0; i < 7; ++i) {
        const LayerMergeOrder::Row& row = orders->rows()[i];
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(row.node->getPositionY(), 700 - static_cast<float>(i + 1) * LayerMergeOrder::kRowDy + 2);
        EXPECT_EQ(row.rewardCount, 1000 + static_cast<int>(i));
        EXPECT_EQ(row.have[0]->getString(), "1");
        EXPECT_EQ(caption(row), peaks::getStringById(437));
    }
    tap(orders->rows()[0].deliver);
    frames(2);
    ASSERT_EQ(MergeOrders::datas().size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        const LayerMergeOrder::Row& row = orders->rows()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(row.rewardCount, 1001 + static_cast<int>(i));
        EXPECT_EQ(row.have[0]->getString(), "0");
        EXPECT_EQ(caption(row), peaks::getStringById(443));
    }
    EXPECT_FALSE(orders->rows()[6].node->isVisible());
}

// The home's merge icon warms the orders popup's texts with the scene's, once orders are open.
TEST_F(LayerMergeOrderTest, TheSceneNamesThePopupsTextsOnceOrdersAreOpen) {
    auto names = [] {
        std::vector<peaks::ui::ScreenText> texts;
        SceneMerge::addScreenTexts(texts);
        return std::count_if(texts.begin(), texts.end(), [](const peaks::ui::ScreenText& t) {
            return t.layout.index == pool::item_merge_order_csb.index && t.text == peaks::getStringById(443);
        });
    };
    EXPECT_EQ(names(), 1);
    MergeCollection::reset();
    EXPECT_EQ(names(), 0);
}

// The text of the coin counter on the merge scene.
std::string counterText(SceneMerge* merge) {
    std::function<const engine::ui::Text*(engine::Node*)> find = [&](engine::Node* node) -> const engine::ui::Text* {
        if (node == nullptr) return nullptr;
        if (auto* text = dynamic_cast<engine::ui::Text*>(node); text != nullptr && node->getName() == "Text") return text;
        for (engine::Node* child : node->getChildren())
            if (const engine::ui::Text* found = find(child)) return found;
        return nullptr;
    };
    const engine::ui::Text* text = find(SceneMerge::child(merge->root(), {pool::panel_frame, pool::right_panel, pool::coin_counter_spot}));
    return text != nullptr ? text->getString() : "";
}

// The coins of a delivered order are stored at the tap; they fly from the row to the counter,
// which counts them as they land.
TEST_F(LayerMergeOrderTest, ADeliveredOrdersCoinsFlyToTheCounter) {
    SceneMerge* merge = open({{{0, 0}, {1, 7}}, {{1, 0}, {4, 1}}});
    ASSERT_NE(merge, nullptr);
    LayerMergeOrder* orders = openOrders(merge);
    ASSERT_NE(orders, nullptr);
    const int coins = peaks::ItemCoinsCount::count();
    const std::string before = counterText(merge);
    ASSERT_FALSE(before.empty());
    tap(orders->rows()[0].deliver);
    frames(2);
    EXPECT_EQ(peaks::ItemCoinsCount::count(), coins + 4000);
    EXPECT_EQ(counterText(merge), before);
    seconds(0.4f);
    shoot("merge_order_coins_flying");
    EXPECT_EQ(standInPixels(), 0);
    seconds(1.6f);
    EXPECT_EQ(counterText(merge), peaks::formatThousands(coins + 4000));
}

// A magic stone paid by an order is on the board at the tap and flies in from the row.
TEST_F(LayerMergeOrderTest, AnOrdersMagicStoneFliesOntoItsCell) {
    writeText(keys::merge_order_datas, "26*1*7*9*5*1*11*4000*1*7*4*1*11*4000*1*7*4*1");
    SceneMerge* merge = open({{{0, 0}, {7, 9}}, {{1, 0}, {5, 1}}});
    ASSERT_NE(merge, nullptr);
    LayerMergeOrder* orders = openOrders(merge);
    ASSERT_NE(orders, nullptr);
    tap(orders->rows()[0].deliver);
    frames(2);
    ASSERT_EQ(countOnBoard(merge, {kMagicStone, 1}), 1);
    BoardCell landed{};
    for (int i = 0; i < MergeBoardModel::kCells; ++i) {
        const BoardCell c{i % MergeBoardModel::kColumns, i / MergeBoardModel::kColumns};
        if (merge->board()->model().item(c) == MergeItem{kMagicStone, 1}) landed = c;
    }
    NodeMergeItem* node = merge->board()->cellNode(landed);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->shownItem(), (MergeItem{kMagicStone, 1}));
    EXPECT_NE(node->getPosition(), MergeBoardModel::getPos(landed.column, landed.row));  // on its way
    seconds(1.5f);
    EXPECT_EQ(node->getPosition(), MergeBoardModel::getPos(landed.column, landed.row));
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
}

}  // namespace
