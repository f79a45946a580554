#include <gtest/gtest.h>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/ItemGameAdd5.h"
#include "cardgame/layers/ItemGameUndo.h"
#include "cardgame/layers/ItemGameWild.h"
#include "cardgame/layers/ItemQuitGame.h"
#include "cardgame/layers/LayerGameUI.h"
#include "core/KeyValue.h"
#include "names/KeyNames.h"
#include "cardgame/layers/LayerLose.h"
#include "cardgame/layers/LayerQuitLevel.h"
#include "core/GameItem.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/Language.h"
#include "engine/base/NotificationCenter.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/ui/Text.h"
#include "host/PlatformHost.h"
#include "host/TestHost.h"
#include "names/NoticeNames.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

// Three free cards: a 5 of hearts, a 9 of clubs and a king of spades.
const char* kThreeFree =
    "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-200,\"y\":100,\"z\":1},"
    "{\"id\":2,\"t\":2,\"special\":{\"num\":8},\"x\":0,\"y\":100,\"z\":1},"
    "{\"id\":3,\"t\":3,\"special\":{\"num\":12},\"x\":200,\"y\":100,\"z\":1}]";

class InLevelButtons : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        loadLanguageTable();
        // These players know the game: the tutorials of a missed card and of the streak are behind them.
        setIntValue(keys::miss_guide, 1);
        setIntValue(keys::streak_guide, 1);
        host::setCurrentHost(&host_);
        engine::NotificationCenter::getInstance()->addObserver(this, notice::show_coins_store.text, [this] { ++storeNotices_; });
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        host::setCurrentHost(nullptr);
        TableTest::TearDown();
    }
    LayerCardTable* startLevel(int level, int bottomNum = 3) {
        writeLevel(level, levelJson(kThreeFree, bottomNum, "\"cancelCost\":[100],\"bottomCardCost\":[300]"));
        return start(level);
    }
    void setOwned(int kind, int n) { ItemManager::addCount(kind, n - ItemManager::getCount(kind)); }
    void setCoins(int n) { ItemCoinsCount::addCount(n - ItemCoinsCount::count()); }
    LayerGameUI* hud() { return scene_->gameLayer->hud; }
    // A finger on the button, then the table's time to settle.
    void press(engine::Node* button, LayerCardTable* t) {
        tap(button);
        settle(t);
        frames(1);
    }

    int storeNotices_ = 0;
    host::TestHost host_;
};

struct WildCase {
    int owned;
    int coins;
    bool laid;
    int ownedAfter;
    int coinsAfter;
    int storeNotices;
};

class WildButton : public InLevelButtons, public ::testing::WithParamInterface<WildCase> {};

TEST_P(WildButton, LaysAWildForAnOwnedItemElsePaysOnceElseOpensTheCoinStore) {
    const WildCase c = GetParam();
    LayerCardTable* t = startLevel(20);
    ASSERT_NE(t, nullptr);
    setOwned(kItemWildCard, c.owned);
    setCoins(c.coins);
    frames(1);
    ItemGameWild* wild = hud()->wildButton;
    ASSERT_TRUE(wild->isVisible());
    const size_t waste = wasteNodes(t).size();
    tap(wild->button);
    tap(wild->button);  // a double tap while the wild flies buys once
    settle(t);

    EXPECT_EQ(wasteNodes(t).size(), c.laid ? waste + 1 : waste);
    if (c.laid) {
        NodeCard* top = wasteNodes(t).back();
        EXPECT_EQ(top->cardData.type, CardType::Wild);
        EXPECT_EQ(top->origin, kOriginWildBooster);
        EXPECT_EQ(top->getPosition(), LayerCardTable::wastePosition());
        EXPECT_FALSE(t->canUndo()) << "undo does not take the wild back";
        EXPECT_EQ(t->getLocalZOrder(), 1);
    }
    EXPECT_EQ(ItemManager::getCount(kItemWildCard), c.ownedAfter);
    EXPECT_EQ(ItemCoinsCount::count(), c.coinsAfter);
    EXPECT_EQ(storeNotices_, c.storeNotices);
}

INSTANTIATE_TEST_SUITE_P(Cases, WildButton,
                         ::testing::Values(WildCase{1, 5000, true, 0, 5000, 0},   // the owned item goes first
                                           WildCase{0, 5000, true, 0, 4100, 0},   // else the level's wild price
                                           WildCase{0, 899, false, 0, 899, 1}));  // too few coins: the store, whose dim takes the second tap

class WildButtonLevel : public InLevelButtons, public ::testing::WithParamInterface<int> {};

TEST_P(WildButtonLevel, StandsFromLevelThree) {
    const int level = GetParam();
    ASSERT_NE(startLevel(level), nullptr);
    frames(1);
    EXPECT_EQ(hud()->wildButton->isVisible(), level >= ItemGameWild::kFromLevel);
}

INSTANTIATE_TEST_SUITE_P(Levels, WildButtonLevel, ::testing::Values(2, 3));

TEST_F(InLevelButtons, TheWildButtonJumpsOnlyWhileItStands) {
    ASSERT_NE(startLevel(20), nullptr);
    frames(1);
    ItemGameWild* wild = hud()->wildButton;
    ASSERT_NE(wild->timeline(), nullptr);
    EXPECT_EQ(wild->timeline()->getCurrentFrame(), 25) << "it stands on its rest frame";
    wild->setVisible(false);
    wild->jump();
    EXPECT_FALSE(wild->timeline()->isPlaying());
    wild->setVisible(true);
    wild->jump();
    EXPECT_EQ(wild->timeline()->getStartFrame(), 50);
    EXPECT_EQ(wild->timeline()->getEndFrame(), 110);
    seconds(1.2f);
    EXPECT_EQ(wild->timeline()->getCurrentFrame(), 110);
}

// A player who undoes a move, lays a wild, buys five cards, runs out of cards and quits loses the level.
TEST_F(InLevelButtons, APlayerUndoesLaysAWildBuysFiveThenQuitsAndLoses) {
    setOwned(kItemUndo, 0);
    setOwned(kItemWildCard, 0);
    setOwned(kItemFiveMoreCards, 0);
    setCoins(5000);
    LayerCardTable* t = startLevel(20);
    ASSERT_NE(t, nullptr);

    // The drawn card is made a 4 so the 5 of hearts plays on it; then the move is taken back.
    wasteNodes(t).back()->setNumberAndSuit(3, 1);
    press(cardById(t, 1), t);
    ASSERT_EQ(cardById(t, 1), nullptr) << "the tap played the card";
    ASSERT_TRUE(hud()->undoButton->isVisible());
    press(hud()->undoButton->button, t);
    EXPECT_NE(cardById(t, 1), nullptr) << "undo put it back";
    EXPECT_EQ(ItemCoinsCount::count(), 5000 - 100);

    // The wild takes the king, which matches nothing else on the waste.
    press(hud()->wildButton->button, t);
    EXPECT_EQ(ItemCoinsCount::count(), 5000 - 100 - 900);
    press(cardById(t, 3), t);
    EXPECT_EQ(cardById(t, 3), nullptr) << "the king played on the wild";

    // Bounded, so a draw that does nothing fails the test instead of hanging it.
    auto drawAll = [&] {
        for (int i = 0; i < 20 && !t->model().stock.empty(); ++i) press(stockNodes(t).front(), t);
        ASSERT_TRUE(t->model().stock.empty());
    };
    drawAll();
    ASSERT_TRUE(hud()->add5Button->isVisible());
    ASSERT_TRUE(hud()->quitButton->isVisible());
    press(hud()->add5Button->button, t);
    EXPECT_EQ(t->model().stock.size(), 5u);
    EXPECT_EQ(ItemCoinsCount::count(), 5000 - 100 - 900 - 300);
    drawAll();

    // Out of cards with cards on the table: the quit popup loses the played level.
    ASSERT_TRUE(hud()->quitButton->isVisible());
    EXPECT_EQ(hud()->quitButton->label->getString(), getStringById(16));
    tap(hud()->quitButton->button);
    seconds(0.5f);
    auto* quit = dynamic_cast<LayerQuitLevel*>(hud()->getChildByName("LayerQuitLevel"));
    ASSERT_NE(quit, nullptr);
    tap(quit->quitButton);
    seconds(0.5f);
    EXPECT_NE(dynamic_cast<LayerLose*>(scene_->getChildByName("LayerLose")), nullptr);
}

}  // namespace
