#include <gtest/gtest.h>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/ItemGameUndo.h"
#include "cardgame/layers/ItemQuitGame.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/layers/LayerConfirmQuitLevel.h"
#include "cardgame/layers/LayerQuitLevel.h"
#include "cardgame/layers/LayerWatchAddCards.h"
#include "core/GameItem.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "engine/base/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

// Two free cards, so one move leaves the level going on.
const char* kTwoFree =
    "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-100,\"y\":100,\"z\":2},"
    "{\"id\":2,\"t\":2,\"special\":{\"num\":6},\"x\":100,\"y\":100,\"z\":2}]";

class HudButtons : public TableTest {
protected:
    LayerCardTable* startLevel() {
        writeLevel(12, levelJson(kTwoFree, 3, "\"cancelCost\":[100]"));
        return start(12);
    }
    LayerGameUI* hud() { return scene_->gameLayer->hud; }
    void playACard(LayerCardTable* t) {
        NodeCard* card = tableNodes(t).front();
        wasteNodes(t).back()->setNumberAndSuit((card->cardData.num + 12) % 13, 0);
        t->onCardTapped(card);
        settle(t);
    }
    int storeNotices() const { return storeNotices_; }
    void watchStore() {
        engine::NotificationCenter::getInstance()->addObserver(this, notice::show_coins_store.text,
                                                               [this] { ++storeNotices_; });
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        TableTest::TearDown();
    }
    int storeNotices_ = 0;
};

struct UndoCase {
    int owned;
    int coins;
    bool undone;
    int ownedAfter;
    int coinsAfter;
    int storeNotices;
};

class UndoButton : public HudButtons, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(UndoButton, UsesAnOwnedItemElsePaysOnceElseOpensTheCoinStore) {
    const UndoCase c = GetParam();
    LayerCardTable* t = startLevel();
    ASSERT_NE(t, nullptr);
    ItemManager::addCount(kItemUndo, c.owned - ItemManager::getCount(kItemUndo));
    ItemCoinsCount::addCount(c.coins - ItemCoinsCount::count());
    watchStore();
    playACard(t);
    const auto tableBefore = tableNodes(t).size();
    ASSERT_TRUE(t->canUndo());

    ItemGameUndo* undo = hud()->undoButton;
    frames(1);
    ASSERT_TRUE(undo->isVisible());
    tap(undo->button);
    tap(undo->button);  // a second tap has no move left to take back
    settle(t);

    EXPECT_EQ(tableNodes(t).size(), c.undone ? tableBefore + 1 : tableBefore);
    EXPECT_EQ(ItemManager::getCount(kItemUndo), c.ownedAfter);
    EXPECT_EQ(ItemCoinsCount::count(), c.coinsAfter);
    EXPECT_EQ(storeNotices(), c.storeNotices);
}

INSTANTIATE_TEST_SUITE_P(Cases, UndoButton,
                         ::testing::Values(UndoCase{1, 5000, true, 0, 5000, 0},  // the owned item goes first
                                           UndoCase{0, 5000, true, 0, 4900, 0},  // else the first price
                                           UndoCase{0, 80, false, 0, 80, 2}));    // too few coins: the store

TEST_F(HudButtons, UndoShowsOnlyWhileAMoveCanBeUndone) {
    LayerCardTable* t = startLevel();
    ASSERT_NE(t, nullptr);
    frames(1);
    EXPECT_FALSE(hud()->undoButton->isVisible());
    playACard(t);
    frames(1);
    EXPECT_TRUE(hud()->undoButton->isVisible());
    t->undo();
    settle(t);
    frames(1);
    EXPECT_FALSE(hud()->undoButton->isVisible());
}

TEST_F(HudButtons, UndoDoesNothingWhileTheTableIsLocked) {
    LayerCardTable* t = startLevel();
    ASSERT_NE(t, nullptr);
    playACard(t);
    ItemCoinsCount::addCount(5000 - ItemCoinsCount::count());
    const int owned = ItemManager::getCount(kItemUndo);
    LevelSession::get().isForbid = 1;
    hud()->undoButton->onUndo();
    EXPECT_TRUE(t->canUndo());
    EXPECT_EQ(ItemManager::getCount(kItemUndo), owned);
    EXPECT_EQ(ItemCoinsCount::count(), 5000);
    LevelSession::get().isForbid = 0;
}

TEST_F(HudButtons, QuitOpensTheQuitFlowOnTheHud) {
    ASSERT_NE(startLevel(), nullptr);
    ASSERT_TRUE(hud()->quitButton->isVisible());
    const auto before = hud()->getChildren().size();
    tap(hud()->quitButton->button);
    seconds(0.5f);
    ASSERT_EQ(hud()->getChildren().size(), before + 1);
    engine::Node* popup = hud()->getChildren().back();
    EXPECT_TRUE(dynamic_cast<LayerQuitLevel*>(popup) || dynamic_cast<LayerConfirmQuitLevel*>(popup) ||
                dynamic_cast<LayerWatchAddCards*>(popup));
}

}  // namespace
