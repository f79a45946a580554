/*
 * Plays the jigsaw screen by taps and waits, and checks that its marks, chests, panels and tips
 * follow the model. Each test sets pieces and dice through Jigsaw before openJigsaw(), since the
 * screen takes its first look from them. A throw goes from the roll button through the die's
 * animation to a result popup, whose claim places the piece and may open a chest with its own
 * reward popup. The waits matter, because a check made too early would see a half-finished
 * animation.
 */
#include <gtest/gtest.h>

#include "core/GameClock.h"
#include "core/HomeHooks.h"
#include "core/ItemManager.h"
#include "core/StringPool.h"
#include "engine/ui/Text.h"
#include "events/tickets/jigsaw/JigsawHomeFixture.h"
#include "events/tickets/jigsaw/Jigsaw.h"
#include "events/tickets/jigsaw/LayerJigsaw.h"
#include "home/rewards/RewardPopups.h"
#include "names/PoolNames.h"
#include "support/TestDriver.h"

namespace {

using tickets::Jigsaw;
using tickets::LayerJigsaw;

class JigsawProgressTest : public JigsawHomeTest {
protected:
    // Also clears the pieces from n on, so the count can go down as well as up.
    void ownPieces(int n) {
        for (int k = 0; k < Jigsaw::kPieces; ++k) Jigsaw::setPieceOwned(k, k < n);
    }
    int popupsShowing() const {
        int n = 0;
        // Looks at the home's direct children for either kind of reward popup; the throw's own
        // result popup is not counted.
        for (engine::Node* c : home->getChildren())
            n += dynamic_cast<home::LayerChestReward2*>(c) != nullptr || dynamic_cast<home::LayerReward3*>(c) != nullptr ? 1 : 0;
        return n;
    }
    // A throw that lands on a piece face, claimed on its result popup.
    void throwAPiece(LayerJigsaw* s) {
        testdriver::tap(s->rollButton());
        // The tap has already rolled a random face. It is replaced by a piece face while the die
        // is still moving, before the result popup reads it.
        Jigsaw::rewardIndex() = 4;
        seconds(2.2f);
        auto* result = dynamic_cast<tickets::LayerJigsawReward*>(home->getChildByName("LayerJigsawReward"));
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(result, nullptr);
        testdriver::tap(result->claimButton());
        seconds(1.6f);
    }
};

TEST_F(JigsawProgressTest, TheMarksAndChestsFollowThePiecesPlaced) {
    struct Case {
        int pieces, lit;
        int chests[3];
    };
    constexpr int S = LayerJigsaw::kChestShut, O = LayerJigsaw::kChestOpen;
    // The chests open at 5, 11 and 16 pieces, so the cases stand on both sides of each step: 4 and
    // 5, 10 and 11, 15 and 16.
    const Case cases[] = {{0, 0, {S, S, S}},   {1, 1, {S, S, S}},   {4, 4, {S, S, S}},  {5, 5, {O, S, S}},
                          {10, 10, {O, S, S}}, {11, 11, {O, O, S}}, {15, 15, {O, O, S}}, {16, 16, {O, O, O}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pieces);
        ownPieces(c.pieces);
        LayerJigsaw* s = openJigsaw();
        ASSERT_NE(s, nullptr);
        int lit = 0;
        for (int k = 0; k < Jigsaw::kPieces; ++k) {
            ASSERT_NE(s->mark(k), nullptr) << k;
            lit += s->mark(k)->isVisible() ? 1 : 0;
            EXPECT_EQ(s->mark(k)->isVisible(), k < c.pieces) << "mark " << k;
        }
        EXPECT_EQ(lit, c.lit);
        for (int j = 0; j < 3; ++j) {
            ASSERT_NE(s->chestLook(j), nullptr) << j;
            EXPECT_EQ(s->chestLook(j)->getCurrentFrame(), c.chests[j]) << "chest " << j;
        }
        // Closed before the next case, which needs a screen built from its own number of pieces.
        s->removeFromParent();
        frames(2);
    }
}

TEST_F(JigsawProgressTest, AChestOpensAtItsMilestoneOnceAndPaysOnce) {
    ownPieces(4);
    // Brings the dice to exactly three whatever the run started with, enough for both throws.
    Jigsaw::addDice(3 - Jigsaw::dice());
    // Taken before the throws, so that the checks below measure what was paid and not what the
    // store began with.
    const int undos = ItemManager::getCount(2), extra = ItemManager::getCount(1);
    LayerJigsaw* s = openJigsaw();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->chestLook(0)->getCurrentFrame(), LayerJigsaw::kChestShut);
    throwAPiece(s);
    EXPECT_EQ(Jigsaw::getPieceCount(), 5);
    // The piece drawn may be any from 4 to 15, yet the fifth mark is the one expected, as the
    // marks go by the number of pieces.
    EXPECT_TRUE(s->mark(4)->isVisible());
    EXPECT_EQ(s->chestLook(0)->getCurrentFrame(), LayerJigsaw::kChestOpen) << "the fifth piece opens the first chest";
    EXPECT_EQ(s->chestLook(1)->getCurrentFrame(), LayerJigsaw::kChestShut);
    EXPECT_EQ(popupsShowing(), 1);
    shoot("jigsaw_chest_open");
    EXPECT_EQ(standInPixels(), 0);
    // Long enough for the reward popup to finish without a tap; its items are checked after it has
    // gone.
    seconds(5.0f);
    EXPECT_EQ(popupsShowing(), 0);
    EXPECT_EQ(ItemManager::getCount(2), undos + 2);
    EXPECT_EQ(ItemManager::getCount(1), extra + 1);

    // The sixth piece reaches no milestone; the open chest stays open and pays nothing more.
    throwAPiece(s);
    EXPECT_EQ(Jigsaw::getPieceCount(), 6);
    EXPECT_EQ(popupsShowing(), 0);
    EXPECT_EQ(s->chestLook(0)->getCurrentFrame(), LayerJigsaw::kChestOpen);
    seconds(5.0f);
    EXPECT_EQ(ItemManager::getCount(2), undos + 2);
    EXPECT_EQ(ItemManager::getCount(1), extra + 1);

    // Opened again, the screen shows the chest open and opens no popup for it.
    s->removeFromParent();
    frames(2);
    // The fresh screen takes the chest's look from the six pieces placed, and the milestone is not
    // paid again.
    s = openJigsaw();
    ASSERT_NE(s, nullptr);
    seconds(1.0f);
    EXPECT_EQ(s->chestLook(0)->getCurrentFrame(), LayerJigsaw::kChestOpen);
    EXPECT_EQ(popupsShowing(), 0);
    EXPECT_EQ(ItemManager::getCount(2), undos + 2);
}

TEST_F(JigsawProgressTest, ThePanelsIdleWhileADieIsThereAndChangeLookWithTheLast) {
    // Leaves exactly one die, so that the next throw is the last.
    Jigsaw::addDice(1 - Jigsaw::dice());
    LayerJigsaw* s = openJigsaw();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->dicePanelLook(), nullptr);
    ASSERT_NE(s->ticketPanelLook(), nullptr);
    EXPECT_TRUE(s->dicePanelLook()->isPlaying());
    EXPECT_EQ(s->dicePanelLook()->getStartFrame(), LayerJigsaw::kReadyFrom);
    EXPECT_EQ(s->dicePanelLook()->getEndFrame(), LayerJigsaw::kReadyTo);
    // With a die there, the ticket panel holds a still frame while the dice panel moves.
    EXPECT_FALSE(s->ticketPanelLook()->isPlaying());
    EXPECT_EQ(s->ticketPanelLook()->getCurrentFrame(), LayerJigsaw::kTicketsWithDice);
    // The ready-to-roll idle loops: past its last frame it starts again.
    seconds(5.0f);
    EXPECT_TRUE(s->dicePanelLook()->isPlaying());
    EXPECT_GE(s->dicePanelLook()->getCurrentFrame(), LayerJigsaw::kReadyFrom);
    EXPECT_LT(s->dicePanelLook()->getCurrentFrame(), LayerJigsaw::kReadyTo);

    testdriver::tap(s->rollButton());
    // The die is spent at the tap, not when the throw ends, so both panels start their change at
    // once.
    EXPECT_EQ(Jigsaw::dice(), 0);
    EXPECT_EQ(s->dicePanelLook()->getStartFrame(), LayerJigsaw::kSpentFrom) << "the change to the no-dice look";
    EXPECT_EQ(s->dicePanelLook()->getEndFrame(), LayerJigsaw::kSpentTo);
    EXPECT_EQ(s->ticketPanelLook()->getStartFrame(), 0);
    EXPECT_EQ(s->ticketPanelLook()->getEndFrame(), LayerJigsaw::kTicketsSpentTo);
    seconds(0.5f);
    EXPECT_FALSE(s->dicePanelLook()->isPlaying());
    EXPECT_EQ(s->dicePanelLook()->getCurrentFrame(), LayerJigsaw::kSpentTo);
    EXPECT_EQ(s->ticketPanelLook()->getCurrentFrame(), LayerJigsaw::kTicketsSpentTo);
    // With the half second before, 2.5 seconds have passed, more than the 2.2 that throwAPiece()
    // waits for the result.
    seconds(2.0f);
    // After the throw the redraw holds the no-dice frames.
    EXPECT_FALSE(s->dicePanelLook()->isPlaying());
    EXPECT_EQ(s->dicePanelLook()->getCurrentFrame(), LayerJigsaw::kSpentTo);
    EXPECT_EQ(s->ticketPanelLook()->getCurrentFrame(), LayerJigsaw::kTicketsSpentTo);
    shoot("jigsaw_no_dice");
    EXPECT_EQ(standInPixels(), 0);
}

TEST_F(JigsawProgressTest, AChestsTipShowsItsRewardsAndATapAgainRestartsIt) {
    LayerJigsaw* s = openJigsaw();
    ASSERT_NE(s, nullptr);
    for (int j = 0; j < 3; ++j) {
        ASSERT_NE(s->chestTip(j), nullptr);
        // A tip at rest is there but scaled to nothing, so its scale tells whether it shows.
        EXPECT_FLOAT_EQ(s->chestTip(j)->getScale(), 0.0f);
    }
    engine::Node* tip = s->chestTip(1);
    ASSERT_EQ(tip->getChildByName("rewards")->getChildrenCount(), 3u) << "the eleventh piece pays three rewards";
    testdriver::tap(s->chestButton(1));
    seconds(0.3f);
    EXPECT_FLOAT_EQ(tip->getScale(), 1.0f);
    shoot("jigsaw_chest_tip");
    EXPECT_EQ(standInPixels(), 0);
    // The first tip is now 1.8 seconds old, still up when the second tap comes.
    seconds(1.5f);
    testdriver::tap(s->chestButton(1));
    frames(1);
    EXPECT_LT(tip->getScale(), 0.2f) << "a second tap starts the tip again from nothing";
    // About 3.9 seconds after the first tap, so a tip that had not restarted would be gone by now.
    seconds(2.1f);
    EXPECT_FLOAT_EQ(tip->getScale(), 1.0f) << "and holds it its full two seconds";
    seconds(0.5f);
    EXPECT_FLOAT_EQ(tip->getScale(), 0.0f);
}

TEST_F(JigsawProgressTest, ThePlayButtonOpensTheLevelStartOverThePictureOfTheDie) {
    LayerJigsaw* s = openJigsaw();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->playButton(), nullptr);
    testdriver::tap(s->playButton());
    frames(2);
    // The button asks for the level start as the next layer; two frames are enough to see the
    // request and the die's change.
    EXPECT_EQ(layerToShow(), kLayerPlayLevel);
    EXPECT_FALSE(s->die()->isVisible()) << "the popup covers the die";
    // A flat picture takes the place of the 3D die while the popup is up.
    EXPECT_TRUE(s->diePicture()->isVisible());
}

}  // namespace

namespace {

TEST_F(JigsawProgressTest, TheDiceTipTellsWhereMoreDiceComeFrom) {
    LayerJigsaw* s = openJigsaw();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->tipButton(), nullptr);
    ASSERT_NE(s->diceTip(), nullptr);
    EXPECT_FLOAT_EQ(s->diceTip()->getScale(), 0.0f);
    testdriver::tap(s->tipButton());
    seconds(0.3f);
    EXPECT_FLOAT_EQ(s->diceTip()->getScale(), 1.0f);
    auto* text = dynamic_cast<engine::ui::Text*>(s->diceTip()->getChildByName(getPoolString(pool::description_text)));
    ASSERT_NE(text, nullptr);
    // Checks that there is a text, not its wording, so the wording can change freely.
    EXPECT_FALSE(text->getString().empty());
    shoot("jigsaw_dice_tip");
    EXPECT_EQ(standInPixels(), 0);
    // 2.5 seconds after the tap the tip has closed by itself.
    seconds(2.2f);
    EXPECT_FLOAT_EQ(s->diceTip()->getScale(), 0.0f);
}

}  // namespace
