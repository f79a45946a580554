/*
 * Opens the tournament board over a home scene and checks what the player would see for a given
 * number of stars. The fixture stores a finished period with fixed targets before the home opens,
 * so the places can be worked out by hand. Each test then sets the player's stars, or leaves them
 * at none, before it opens the board, because the rows, the hint and the pinned row are judged on
 * what was stored by then.
 */
#include <gtest/gtest.h>

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "events/progress/tournament/LayerTournament.h"
#include "events/progress/tournament/Tournament.h"
#include "support/ProgressFixture.h"
#include "support/TestDriver.h"

namespace {

const char* kTargets = "100*90*80*70*60*50*40*30*20*18*16*14*12*10*9*8*7*6*5*5*4*4*3*3*2*2*1*1*1*1";

class TournamentScreenTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // Over at once: the opponents show their whole targets.
        setTournament(-10, kTargets, 0);
        openHome(kEnterFromOtherScene, 40);
    }
    static bool gold(engine::Color4B c) { return c.r > 220 && c.g > 140 && c.b < 110; }
};

TEST_F(TournamentScreenTest, RowsAroundThePlayerAndThePinnedRow) {
    // Twelve targets, 100 down to 14, lie above 12, so the player takes index 12 and stands before
    // the opponent with equal stars.
    setIntValue(keys::tournament_user_star, 12);  // ties the opponent of 12 stars: place 13 (0-based 12)
    auto* board = open<LayerTournament>(kLayerTournament);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->rows().size(), 30u);
    EXPECT_FALSE(board->hint()->isVisible());
    EXPECT_TRUE(board->rows()[12]->marker()->isVisible());
    EXPECT_FALSE(board->rows()[11]->marker()->isVisible());
    EXPECT_EQ(board->rows()[12]->starsText()->getString(), "12");
    EXPECT_EQ(board->rows()[13]->starsText()->getString(), "12");  // the opponent the player ties
    // The player's row pushes the later opponents down by one, so row 13 carries name 12.
    EXPECT_EQ(board->rows()[13]->nameText()->getString(), Tournament::names()[12]);
    // Index 9 is the tenth place, the last one with a reward.
    EXPECT_TRUE(board->rows()[9]->rewardBox()->isVisible());
    EXPECT_FALSE(board->rows()[10]->rewardBox()->isVisible());
    // The player's row lies below the first rows in view: pinned under the list.
    EXPECT_TRUE(board->pinnedRow()->root()->isVisible());
    shoot("tournament_board");
    EXPECT_EQ(standInPixels(), 0);
    EXPECT_GT(count(300, 540, 980, 600, gold), 15000) << "the pinned row, gold";
    // Scrolled to the player's row, the pin goes away; back to the top it returns.
    board->list()->jumpToPercentVertical(40);
    // Called by hand after each jump, so the check does not depend on a scroll event arriving.
    board->pinPlayerRow();
    EXPECT_FALSE(board->pinnedRow()->root()->isVisible());
    board->list()->jumpToTop();
    board->pinPlayerRow();
    EXPECT_TRUE(board->pinnedRow()->root()->isVisible());
}

TEST_F(TournamentScreenTest, WithoutStarsOnlyTheHintShows) {
    auto* board = open<LayerTournament>(kLayerTournament);
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->hint()->isVisible());
    EXPECT_FALSE(board->list()->isVisible());
    EXPECT_FALSE(board->pinnedRow()->root()->isVisible());
}

TEST_F(TournamentScreenTest, PlayClosesTheBoardForTheLevelStart) {
    // With stars the player has a place; without them the hint would stand where the list is.
    setIntValue(keys::tournament_user_star, 50);
    auto* board = open<LayerTournament>(kLayerTournament);
    ASSERT_NE(board, nullptr);
    testdriver::tap(board->child(board->root(), {pool::panel_frame, pool::panel, pool::action_button}));
    // Gives the board time to close before it is looked for.
    seconds(0.5f);
    EXPECT_EQ(find<LayerTournament>(), nullptr);
    EXPECT_EQ(layerToShow(), kLayerPlayLevel);
}

}  // namespace
