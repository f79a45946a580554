#include <gtest/gtest.h>

#include <string>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/ItemGameUndo.h"
#include "cardgame/layers/ItemQuitGame.h"
#include "cardgame/layers/LayerConfirmQuitLevel.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/layers/LayerLose.h"
#include "cardgame/layers/LayerQuitLevel.h"
#include "cardgame/layers/LayerWatchAddCards.h"
#include "core/Language.h"
#include "host/PlatformHost.h"
#include "host/TestHost.h"
#include "names/KeyNames.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

// A free 4 of hearts to play and two free bombs one move from going off.
const char* kTwoBombs =
    "[{\"id\":1,\"t\":0,\"special\":{\"num\":3},\"x\":-200,\"y\":100,\"z\":1},"
    "{\"id\":2,\"t\":2,\"special\":{\"num\":8},\"b\":1,\"x\":0,\"y\":100,\"z\":1},"
    "{\"id\":3,\"t\":3,\"special\":{\"num\":10},\"b\":1,\"x\":200,\"y\":100,\"z\":1}]";

class BombLoss : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        loadLanguageTable();
        host::setCurrentHost(&host_);
        setIntValue(keys::miss_guide, 1);
    }
    void TearDown() override {
        host::setCurrentHost(nullptr);
        TableTest::TearDown();
    }
    LayerCardTable* startLevel(int bottomNum) {
        writeLevel(30, levelJson(kTwoBombs, bottomNum, "\"continuousRewardCoins\":[10]"));
        return start(30);
    }
    LayerGameUI* hud() { return scene_->gameLayer->hud; }
    int loseLayers() {
        int n = 0;
        for (engine::Node* child : scene_->getChildren()) n += dynamic_cast<LayerLose*>(child) != nullptr;
        return n;
    }
    bool quitPopupOpen() {
        for (const std::string& name : {LayerWatchAddCards::nodeName(), std::string(LayerQuitLevel::kNodeName),
                                        std::string(LayerConfirmQuitLevel::kNodeName), std::string("LayerSetting")})
            if (hud()->getChildByName(name) != nullptr) return true;
        return false;
    }

    host::TestHost host_;
};

// Both bombs go off in the pass of one move, a play or a draw: the table locks at once, and one
// lost layer opens a second later.
class BombLossMove : public BombLoss, public ::testing::WithParamInterface<bool> {};

TEST_P(BombLossMove, TwoBombsAtZeroLockTheTableAndOpenOneLostLayer) {
    const bool play = GetParam();
    LayerCardTable* t = startLevel(6);
    ASSERT_NE(t, nullptr);
    if (play) {
        wasteNodes(t).back()->setNumberAndSuit(2, 0);
        tap(cardById(t, 1));
    } else {
        tap(stockNodes(t).front());
    }
    seconds(0.6f);
    ASSERT_EQ(cardById(t, 2)->cardData.bomb, 0);
    ASSERT_EQ(cardById(t, 3)->cardData.bomb, 0);
    EXPECT_EQ(LevelSession::get().isForbid, 1);

    // In the second before the lost layer no tap plays, draws or opens a popup.
    const size_t stock = t->model().stock.size(), waste = t->model().waste().size();
    wasteNodes(t).back()->setNumberAndSuit(7, 0);
    tap(cardById(t, 2));
    tap(stockNodes(t).front());
    tap(hud()->settingsButton);
    seconds(0.1f);
    EXPECT_EQ(t->model().stock.size(), stock);
    EXPECT_EQ(t->model().waste().size(), waste);
    EXPECT_FALSE(quitPopupOpen());
    EXPECT_FALSE(hud()->undoButton->isVisible()) << "a lost level takes no move back";

    seconds(1.0f);
    EXPECT_EQ(loseLayers(), 1);
    seconds(2.0f);
    EXPECT_EQ(loseLayers(), 1);
}

INSTANTIATE_TEST_SUITE_P(PlayOrDraw, BombLossMove, ::testing::Bool());

// The last stock card is still landing when the player presses quit; its landing sets the bombs
// off under the open popup. The lost layer takes the popup's place: no stale popup is left
// behind it to quit the next try.
TEST_F(BombLoss, BombsGoingOffUnderTheQuitPopupCloseItForOneLostLayer) {
    LayerCardTable* t = startLevel(2);
    ASSERT_NE(t, nullptr);
    tap(stockNodes(t).front());
    ASSERT_TRUE(t->model().stock.empty());
    ASSERT_TRUE(hud()->quitButton->isVisible()) << "the stock is out of cards";
    tap(hud()->quitButton->button);
    ASSERT_TRUE(quitPopupOpen());
    ASSERT_EQ(LevelSession::get().isForbid, 0) << "the draw has not landed yet";

    seconds(0.5f);
    ASSERT_EQ(cardById(t, 2)->cardData.bomb, 0);
    EXPECT_EQ(LevelSession::get().isForbid, 1);
    seconds(1.0f);
    EXPECT_EQ(loseLayers(), 1);
    seconds(1.0f);
    EXPECT_FALSE(quitPopupOpen()) << "the lost layer closed the quit popup";
    EXPECT_EQ(loseLayers(), 1);
}

// The played card carries a wild-maker mark and its move sets the one bomb off; the bomb's card,
// the only one left to make wild, is swapped for a wild before the lost layer is due. The loss
// still comes: a locked table with no lost layer would wait for ever.
TEST_F(BombLoss, ABombCardMadeWildAfterGoingOffStillLosesTheLevel) {
    writeLevel(30, levelJson("[{\"id\":1,\"t\":0,\"special\":{\"num\":3},\"ti\":30,\"x\":-200,\"y\":100,\"z\":1},"
                             "{\"id\":2,\"t\":2,\"special\":{\"num\":8},\"b\":1,\"x\":200,\"y\":100,\"z\":1}]",
                             6, "\"continuousRewardCoins\":[10]"));
    LayerCardTable* t = start(30);
    ASSERT_NE(t, nullptr);
    NodeCard* bomb = cardById(t, 2);
    wasteNodes(t).back()->setNumberAndSuit(2, 0);
    tap(cardById(t, 1));
    seconds(0.9f);
    ASSERT_NE(cardById(t, 2), bomb) << "the bomb's card was made wild";
    EXPECT_EQ(LevelSession::get().isForbid, 1);
    seconds(1.0f);
    EXPECT_EQ(loseLayers(), 1);
}

}  // namespace
