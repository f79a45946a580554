/*
 * Plays small generated levels and checks the guides laid over the game screen: a copy of the undo
 * button after a draw that passed up a playable card, and a copy of the streak bar on level 3. The
 * fixture writes the level, starts it and sets the waste top by hand, so a test decides whether a
 * draw misses a card. The guide's content node is then cast to the expected copy and compared with
 * the live HUD. Stored keys remember that a guide was shown, so repeats within one test must stay
 * silent.
 */
#include <gtest/gtest.h>

#include "cardgame/layers/ItemCardStreaks.h"
#include "cardgame/layers/ItemGameUndo.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/layers/LayerGuide.h"
#include "core/KeyValue.h"
#include "names/KeyNames.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

const char* kOneFree = "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":0,\"y\":100,\"z\":1}]";

class HudGuides : public TableTest {
protected:
    // The level file has to be written before the start that reads it; a null result means the
    // level did not start.
    LayerCardTable* startLevel(int level) {
        writeLevel(level, levelJson(kOneFree, 5));
        return start(level);
    }
    LayerGuide* guide() { return scene_->gameLayer->guide; }
    engine::Node* content() { return guide()->getChildByName(LayerGuide::kContentName); }
    // The waste top made to match the free card, or not, then a draw.
    void drawWith(LayerCardTable* t, bool cardPlayable) {
        // The free card is a 4, so a waste top of 3 makes it playable and 10 does not. The top is
        // set before the draw, because the card passed up is judged against the waste as it stood
        // then.
        wasteNodes(t).back()->setNumberAndSuit(cardPlayable ? 3 : 10, 0);
        t->drawStock(false);
        settle(t);
    }
};

TEST_F(HudGuides, ADrawThatMissesACardShowsTheUndoCopyOnceEverAndItsTapTakesTheDrawBack) {
    LayerCardTable* t = startLevel(30);
    ASSERT_NE(t, nullptr);
    // A draw with nothing to play must not use up the one showing, so the key still reads 0
    // afterwards.
    drawWith(t, false);
    EXPECT_FALSE(guide()->isVisible()) << "nothing could be played: nothing was missed";
    EXPECT_EQ(getIntValue(keys::miss_guide, 0), 0);

    drawWith(t, true);
    ASSERT_TRUE(guide()->isVisible());
    EXPECT_EQ(getIntValue(keys::miss_guide, 0), 1);
    // The cast gives null both for missing content and for content of another type, so the assert
    // below covers both.
    auto* copy = dynamic_cast<ItemGameUndo*>(content());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isVisible());
    EXPECT_FALSE(copy->button->isEnabled()) << "the copy only shows";
    const engine::Vec2 real = scene_->gameLayer->hud->undoButton->getPosition();
    EXPECT_EQ(copy->getPosition(), real) << "the copy stands where the undo button stands";

    // Counted after the missed draw, so taking it back must leave one card fewer on the waste and
    // one more in the stock.
    const size_t waste = wasteNodes(t).size(), stock = stockNodes(t).size();
    tap(guide()->touchZone);
    settle(t);
    EXPECT_FALSE(guide()->isVisible());
    EXPECT_EQ(content(), nullptr);
    EXPECT_EQ(wasteNodes(t).size(), waste - 1) << "the draw is taken back";
    EXPECT_EQ(stockNodes(t).size(), stock + 1);

    drawWith(t, true);
    EXPECT_FALSE(guide()->isVisible()) << "taught once";
}

TEST_F(HudGuides, TheThirdLevelShowsTheStreakBarCopyOnceEverAndATapAnywhereCloses) {
    LayerCardTable* t = startLevel(3);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(guide()->isVisible());
    // The key is already 1 while the guide is still up: it is written on showing, not on closing.
    EXPECT_EQ(getIntValue(keys::streak_guide, 0), 1);
    auto* copy = dynamic_cast<ItemCardStreaks*>(content());
    ASSERT_NE(copy, nullptr);
    ItemCardStreaks* real = scene_->gameLayer->hud->streakBar;
    EXPECT_EQ(copy->slotCount, real->slotCount);
    EXPECT_EQ(copy->rewardKind, real->rewardKind);
    EXPECT_EQ(copy->getPosition(), real->getPosition());

    const size_t waste = wasteNodes(t).size();
    testdriver::tap(guide()->touchZone);
    EXPECT_FALSE(guide()->isVisible());
    EXPECT_EQ(wasteNodes(t).size(), waste) << "the tap only closes";

    // Starting the same level again keeps the stored key, which is what holds the guide back.
    ASSERT_NE(startLevel(3), nullptr);
    EXPECT_FALSE(guide()->isVisible()) << "taught once";
}

class StreakGuideLevels : public HudGuides, public ::testing::WithParamInterface<int> {};

// Levels 2 and 4 lie on either side of the teaching level 3. The content's type is checked rather
// than the guide's visibility, so some other guide would not fail this test.
TEST_P(StreakGuideLevels, OtherLevelsShowNoStreakGuide) {
    ASSERT_NE(startLevel(GetParam()), nullptr);
    EXPECT_EQ(dynamic_cast<ItemCardStreaks*>(content()), nullptr);
    EXPECT_EQ(getIntValue(keys::streak_guide, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, StreakGuideLevels, ::testing::Values(2, 4));

}  // namespace

namespace {

// The hands that can be up: the guide's own, the card guide's and the table's idle hint.
int visibleHands(engine::Node* node) {
    // A hidden node ends the walk, so a finger under a hidden parent is not counted even if its
    // own flag says visible.
    if (node == nullptr || !node->isVisible()) return 0;
    int n = node->getName() == LayerGuide::kFingerName ? 1 : 0;
    for (engine::Node* child : node->getChildren()) n += visibleHands(child);
    return n;
}

// On level 1 the missed-card guide comes over the level's own card guide and the idle hint: only
// its finger points.
TEST_F(HudGuides, OnLevelOneTheMissedCardGuidePointsWithOneHand) {
    LayerCardTable* t = startLevel(1);
    ASSERT_NE(t, nullptr);
    // Six seconds without input, before the draw, give the idle hint time to come up.
    seconds(6.0f);
    drawWith(t, true);
    ASSERT_TRUE(guide()->isVisible());
    ASSERT_NE(dynamic_cast<ItemGameUndo*>(content()), nullptr);
    const engine::Node* hint = t->idleHint();
    // The guide's finger with no visible hint gives 1 + 0 = 1; a hint left showing beside it would
    // give 2.
    EXPECT_EQ(visibleHands(guide()) + (hint != nullptr && hint->isVisible() ? 1 : 0), 1);
}

}  // namespace
