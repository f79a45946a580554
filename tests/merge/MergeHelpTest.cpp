#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "cardgame/layers/LayerGuide.h"
#include "core/ItemCoinsCount.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/PoolNodes.h"
#include "core/StringPool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "merge/ItemMergeChestTips.h"
#include "merge/ItemMergeInfoBoard.h"
#include "merge/ItemTips.h"
#include "merge/LayerMergeBoard.h"
#include "merge/LayerMergeBuild.h"
#include "merge/LayerMergeHelp.h"
#include "merge/LayerMergeInfomation.h"
#include "merge/LayerMergeStorage.h"
#include "merge/MergeCollection.h"
#include "merge/MergeStorage.h"
#include "merge/SceneMerge.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "MergeSceneFixture.h"

namespace {

using namespace peaks::merge;
using peaks::getIntValue;
using peaks::getStringById;
using peaks::setIntValue;

class MergeHelpTest : public MergeSceneTest {
public:
    engine::Vec2 at(SceneMerge* merge, BoardCell c) {
        return merge->board()->convertToWorldSpace(MergeBoardModel::getPos(c.column, c.row));
    }
    void select(SceneMerge* merge, BoardCell c) {
        testdriver::drag(at(merge, c), at(merge, c), 1);
        frames(2);
    }
    static std::string shown(engine::ui::Text* text) {
        std::string s = text != nullptr ? text->getString() : "";
        std::erase(s, '\n');
        return s;
    }
    static std::string lines(int row) {
        std::string s = getStringById(row);
        std::erase(s, '#');
        return s;
    }
    // The guide layer over a board whose two first-fill flowers are still there, at this step.
    cardgame::LayerGuide* guideAtStep(int step) {
        setIntValue(keys::merge_guide, step);
        storePlate({{{7, 1}, {4, 1}}, {{8, 1}, {4, 1}}});
        auto* guide = cardgame::LayerGuide::create();
        scene->addChild(guide, 100);
        return guide;
    }
    ItemTips* tips(SceneMerge* merge) {
        engine::Node* spot = merge->child({pool::panel_frame, pool::merge_no_room});
        return spot != nullptr ? dynamic_cast<ItemTips*>(spot->getChildByName("ItemTips")) : nullptr;
    }
    // Every cell holds an item, no two neighbours alike.
    void storeFullBoard() {
        MergeBoardModel plate;
        for (int i = 0; i < MergeBoardModel::kCells; ++i)
            plate.setItem({i % MergeBoardModel::kColumns, i / MergeBoardModel::kColumns}, {1 + i % 5, 1});
        writeText(keys::merge_plate, plate.plateText());
    }
};

struct PageCase {
    const char* name;
    std::function<peaks::eventkit::LayerEventHelp*()> make;
    int rows[3];
};

// Both rule pages show the shared title over their own three paragraphs and close on their button.
TEST_F(MergeHelpTest, EachRulesPageShowsItsParagraphsAndCloses) {
    const PageCase cases[] = {
        {"board", [] { return LayerMergeHelp::create(); }, {410, 411, 412}},
        {"build stages", [] { return LayerMergeBuildHelp::create(); }, {430, 431, 432}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* help = c.make();
        ASSERT_NE(help, nullptr);
        scene->addChild(help, 0, "help");
        frames(110);
        engine::Node* panel = help->child({pool::panel_frame});
        EXPECT_EQ(shown(help->child<engine::ui::Text>(panel, {pool::title_text})), lines(409));
        const PoolSlot paragraphs[] = {pool::paragraph_one, pool::paragraph_two, pool::paragraph_three};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(shown(help->child<engine::ui::Text>(panel, {paragraphs[i]})), lines(c.rows[i]));
        tap(help->closeButton());
        seconds(0.5f);
        EXPECT_EQ(scene->getChildByName("help"), nullptr);
    }
}

// The first visit shows the board's rules and stores step 2; their closing lights the board's
// two starting flowers and stores 3. Later the help button shows them again, and the guide, seen
// already, stays away.
TEST_F(MergeHelpTest, TheFirstVisitShowsTheRulesThenTheBoardsGuide) {
    cardgame::LayerGuide* guide = guideAtStep(1);
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    auto* help = dynamic_cast<LayerMergeHelp*>(merge->getChildByName("LayerMergeHelp"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(getIntValue(keys::merge_guide, 0), 2);
    EXPECT_FALSE(guide->isVisible());
    seconds(1.0f);
    tap(help->closeButton());
    seconds(0.5f);
    EXPECT_EQ(merge->getChildByName("LayerMergeHelp"), nullptr);
    EXPECT_EQ(getIntValue(keys::merge_guide, 0), 3);
    EXPECT_TRUE(guide->isVisible());
    tap(guide->touchZone);
    frames(2);
    ASSERT_FALSE(guide->isVisible());

    auto* helpButton = merge->child<engine::ui::Button>({pool::panel_frame, pool::right_panel, pool::help_button});
    ASSERT_NE(helpButton, nullptr);
    tap(helpButton);
    frames(2);
    tap(helpButton);  // a second tap while it shows opens no second page
    frames(2);
    int pages = 0;
    for (engine::Node* n : merge->getChildren()) pages += dynamic_cast<LayerMergeHelp*>(n) != nullptr;
    EXPECT_EQ(pages, 1);
    help = dynamic_cast<LayerMergeHelp*>(merge->getChildByName("LayerMergeHelp"));
    ASSERT_NE(help, nullptr);
    seconds(1.9f);
    tap(help->closeButton());
    seconds(0.5f);
    EXPECT_EQ(getIntValue(keys::merge_guide, 0), 3);
    EXPECT_FALSE(guide->isVisible());
}

// Rules cut short (the game stopped while they showed) leave step 2: the next visit shows no rules
// and offers the board's guide itself.
TEST_F(MergeHelpTest, AVisitAfterRulesCutShortOffersTheBoardsGuide) {
    cardgame::LayerGuide* guide = guideAtStep(2);
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    EXPECT_EQ(merge->getChildByName("LayerMergeHelp"), nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(getIntValue(keys::merge_guide, 0), 3);
}

// The build popup's help button opens the build stages' rules beside it.
TEST_F(MergeHelpTest, TheBuildPopupsHelpButtonOpensTheBuildRules) {
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    tap(merge->buildButton());
    seconds(0.8f);
    auto* build = dynamic_cast<LayerMergeBuild*>(merge->getChildByName(peaks::getPoolString(pool::node_3446x)));
    ASSERT_NE(build, nullptr);
    tap(build->child<engine::ui::Button>({pool::panel_frame, pool::help_button}));
    frames(2);
    EXPECT_NE(dynamic_cast<LayerMergeBuildHelp*>(merge->getChildByName("LayerMergeBuildHelp")), nullptr);
}

// The tip bubble pops up with what went wrong and fades by itself.
TEST_F(MergeHelpTest, TheTipBubbleSaysWhyAnItemOrChestWasRefused) {
    struct TipCase {
        const char* name;
        std::function<void(MergeHelpTest*, SceneMerge*)> act;
        int row;
    };
    const TipCase cases[] = {
        {"a chest with no room on the board", [](MergeHelpTest*, SceneMerge* merge) { testdriver::tap(merge->chestButton(), 1); }, 446},
        {"an item dropped on the full storage",
         [](MergeHelpTest* t, SceneMerge* merge) {
             for (int i = 0; i < MergeStorage::getCount(); ++i) MergeStorage::addItem(4, 1);
             testdriver::drag(t->at(merge, {0, 0}), testdriver::centreOf(merge->storageButton()));
         },
         424},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeFullBoard();
        SceneMerge* merge = open();
        ASSERT_NE(merge, nullptr);
        ItemTips* bubble = tips(merge);
        ASSERT_NE(bubble, nullptr);
        EXPECT_FALSE(bubble->isShowing());
        c.act(this, merge);
        frames(20);
        EXPECT_TRUE(bubble->isShowing());
        EXPECT_EQ(shown(bubble->text()), lines(c.row));
        seconds(1.5f);
        EXPECT_FALSE(bubble->isShowing());
        merge->removeFromParent();
        MergeStorage::reset();
    }
}

struct ChainCase {
    const char* name;
    MergeItem item;
    int top;
    std::vector<int> reached;
};

// The selected item's info button shows its whole chain: one entry a level up to the chain's top,
// a picture on each level the collection has reached and a lock on the others.
TEST_F(MergeHelpTest, TheChainPopupShowsEveryLevelWithTheReachedOnes) {
    const ChainCase cases[] = {
        {"flower 3 of 10", {4, 3}, 10, {1, 2, 3}},
        {"sand 7 at its top", {1, 7}, 7, {2, 7}},
        {"adventure 16", {14, 16}, 16, {16}},
        {"magic stone 2", {15, 2}, 3, {}},
    };
    const BoardCell a{4, 3};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MergeCollection::reset();
        for (int level : c.reached) MergeCollection::setUnlocked(c.item.type, level, true);
        storePlate({{a, c.item}});
        SceneMerge* merge = open();
        ASSERT_NE(merge, nullptr);
        ItemMergeInfoBoard* info = merge->infoBoard();
        ASSERT_NE(info->infoButton(), nullptr);
        EXPECT_FALSE(info->infoButton()->isVisible());
        select(merge, a);
        ASSERT_TRUE(info->infoButton()->isVisible());
        tap(info->infoButton());
        frames(2);
        auto* chain = dynamic_cast<LayerMergeInfomation*>(merge->getChildByName("LayerMergeInfomation"));
        ASSERT_NE(chain, nullptr);
        EXPECT_EQ(chain->getLocalZOrder(), 1);
        EXPECT_EQ(chain->itemName()->getString(),
                  getStringById(449 + c.item.type) + " lv." + std::to_string(c.item.level));
        ASSERT_NE(chain->currentMark(), nullptr);
        EXPECT_EQ(chain->currentMark()->getParent(), chain->entry(c.item.level));
        for (int level = 1; level <= LayerMergeInfomation::kEntries; ++level) {
            SCOPED_TRACE(level);
            engine::Node* e = chain->entry(level);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->isVisible(), level <= c.top);
            if (level > c.top) continue;
            const bool reached = std::find(c.reached.begin(), c.reached.end(), level) != c.reached.end();
            EXPECT_EQ(peaks::textChild(e)->getString(), std::to_string(level));
            EXPECT_EQ(peaks::poolChild(e, pool::picture)->isVisible(), reached);
            EXPECT_EQ(peaks::poolChild(e, pool::lock)->isVisible(), !reached);
        }
        tap(chain->closeButton());
        seconds(0.5f);
        EXPECT_EQ(merge->getChildByName("LayerMergeInfomation"), nullptr);
        merge->removeFromParent();
    }
}

// A stored item's info button opens its chain over the storage popup.
TEST_F(MergeHelpTest, AStoredItemsInfoButtonShowsItsChainOverTheStorage) {
    MergeStorage::addItem(4, 3);
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    auto* storage = openStorage(merge);
    ASSERT_NE(storage, nullptr);
    ASSERT_GE(storage->slots().size(), 2u);
    EXPECT_FALSE(storage->slots()[1].info->isVisible());  // an empty slot has no chain to show
    ASSERT_TRUE(storage->slots()[0].info->isVisible());
    tap(storage->slots()[0].info);
    frames(2);
    auto* chain = dynamic_cast<LayerMergeInfomation*>(merge->getChildByName("LayerMergeInfomation"));
    ASSERT_NE(chain, nullptr);
    EXPECT_GT(chain->getLocalZOrder(), storage->getLocalZOrder());
    EXPECT_EQ(chain->itemName()->getString(), getStringById(449 + 4) + " lv.3");
    EXPECT_EQ(MergeStorage::slots().front(), (MergeItem{4, 3}));  // looking takes nothing out
}

// An item let go within 70 px of the storage button's centre, across or up, is stored.
TEST_F(MergeHelpTest, TheStorageButtonTakesADropWithin70PixelsOfItsCentre) {
    const struct {
        engine::Vec2 offset;
        bool stored;
    } cases[] = {{{69, 0}, true}, {{70, 0}, false}, {{0, 69}, true}, {{-69, -69}, true}, {{0, -70}, false}};
    const BoardCell a{0, 0};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
        MergeStorage::reset();
        storePlate({{a, {4, 2}}});
        SceneMerge* merge = open();
        ASSERT_NE(merge, nullptr);
        testdriver::drag(at(merge, a), testdriver::centreOf(merge->storageButton()) + c.offset);
        seconds(0.6f);
        EXPECT_EQ(merge->board()->model().item(a).empty(), c.stored);
        EXPECT_EQ(MergeStorage::slots().front() == (MergeItem{4, 2}), c.stored);
        merge->removeFromParent();
    }
}

// A sold item's coins are stored at once and fly from the item to the counter, which counts them
// when they land.
TEST_F(MergeHelpTest, ASoldItemsCoinsFlyToTheCounter) {
    const BoardCell a{2, 2};
    storePlate({{a, {4, 5}}});
    SceneMerge* merge = open();
    ASSERT_NE(merge, nullptr);
    auto* counter = dynamic_cast<engine::ui::Text*>(
        merge->child({pool::panel_frame, pool::right_panel, pool::coin_counter_spot, pool::widget_button})->getChildByName("Text"));
    ASSERT_NE(counter, nullptr);
    const int before = peaks::ItemCoinsCount::count();
    select(merge, a);
    tap(merge->infoBoard()->sellButton());
    EXPECT_EQ(peaks::ItemCoinsCount::count(), before + sellPrice(5));
    frames(2);
    EXPECT_EQ(counter->getString(), peaks::formatThousands(before));
    seconds(2.5f);
    EXPECT_EQ(counter->getString(), peaks::formatThousands(before + sellPrice(5)));
}

// A chest's tip bubble stays hidden until asked, then shows the chest's contents.
TEST_F(MergeHelpTest, AChestTipShowsItsTextWhenAsked) {
    auto* tip = ItemMergeChestTips::create();
    ASSERT_NE(tip, nullptr);
    scene->addChild(tip);
    frames(2);
    EXPECT_FALSE(tip->isVisible());
    tip->showTips(getStringById(418));
    seconds(0.5f);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(shown(tip->text()), lines(418));
}

}  // namespace
