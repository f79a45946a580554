/*
 * Plays the magic pair board by taps and simulated time, and checks the deal, misses, matches, the
 * win, the loss and the two helps that cost coins. The deal is tested as a plain function with a
 * fixed draw, while the board tests share the fixture's scene, the stored level and the coin
 * count. A board reads its stage when it is created, so the stage is stored first. After the taps
 * a test lets the check delay pass, then the flight or the turning back, because picks, moves and
 * the busy flag change at different moments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/base/Ref.h"
#include "engine/ui/Text.h"
#include "minigames/magicpair/MagicPairFixture.h"
#include "minigames/events/LayerMiniGameShop.h"
#include "minigames/events/LayerMiniGameStart.h"
#include "minigames/events/MiniGameStageTable.h"
#include "minigames/magicpair/MagicPairDeal.h"
#include "minigames/magicpair/MagicPairPopups.h"

namespace {

using namespace peaks::minigames;

struct DealCase {
    const char* name;
    int places;
    // The same number comes back for each draw, so a row shows that the deal copes with a source
    // that is constant, huge or negative.
    int draw;  // what every draw returns
    int emptyPlaces;
};

// Each value twice; a place the pool cannot fill (odd count, more pairs than faces) stays empty.
TEST(MagicPairDeal, EveryValueIsDealtTwiceAndAnOddPlaceGetsNoCard) {
    // Five places hold two pairs and leave one empty. 32 places would need 16 pairs, but 2 stay
    // empty, so 15 different values fill the other 30.
    const DealCase cases[] = {
        {"four places", 4, 0, 0},  {"odd count", 5, 3, 1},       {"one place", 1, 9, 1}, {"no places", 0, 1, 0},
        {"big draws", 24, 2147483647, 0}, {"negative draws", 6, -7, 0}, {"past the faces", 32, 5, 2},
    };
    for (const auto& c : cases) {
        const std::vector<int> dealt = dealPairValues(c.places, [&c] { return c.draw; });
        // An unfilled place stays in the result as -1 instead of being dropped, so the size
        // matches the places asked for.
        ASSERT_EQ(static_cast<int>(dealt.size()), c.places) << c.name;
        std::map<int, int> seen;
        for (int v : dealt) ++seen[v];
        // Asking count first keeps operator[] from adding a -1 key when no place is empty.
        EXPECT_EQ(seen.count(-1) ? seen[-1] : 0, c.emptyPlaces) << c.name;
        for (auto [v, n] : seen)
            if (v >= 0) {
                EXPECT_EQ(n, 2) << c.name << " value " << v;
                EXPECT_LT(v, kMagicPairFaces) << c.name;
            }
    }
}

// Ten stage layouts grow in size; stages past 8 get 5 moves; every card shows the dealt pose and
// ends face down after half a second.
TEST_F(MagicPairTest, EachStageDealsItsLayoutsPairsWithItsMoves) {
    // Starting from 0 makes stage 1 prove that it deals cards at all; after that each stage must
    // deal more than the one before.
    size_t last = 0;
    for (int stage = 1; stage <= Board::kStageLayouts; ++stage) {
        if (board != nullptr) board->removeFromParent();
        setStage(stage);
        board = Board::create();
        ASSERT_NE(board, nullptr) << stage;
        scene->addChild(board);
        // One frame only, so the cards are still in the dealt pose when the front one is checked;
        // the 1.2 seconds further down outlast that pose.
        frames(1);
        EXPECT_GT(board->cards.size(), last) << stage;
        EXPECT_EQ(board->cards.size() % 2, 0u) << stage;
        last = board->cards.size();
        EXPECT_EQ(board->moves, MiniGameStageTable::moves(stage)) << stage;
        EXPECT_EQ(board->cards.front()->currentFrame(), Card::kDealt) << stage;
        seconds(1.2f);
        for (Card* c : board->cards) EXPECT_EQ(c->currentFrame(), Card::kFaceDown) << stage;
    }
    EXPECT_EQ(last, 24u);
}

TEST_F(MagicPairTest, AStageWithoutALayoutOpensNoBoard) {
    // One past the last of the ten layouts. The null result is why callers check the board before
    // adding it to a scene.
    setStage(11);
    EXPECT_EQ(Board::create(), nullptr);
}

TEST_F(MagicPairTest, AMissTurnsBothBackAndCostsAMove) {
    ASSERT_NE(openBoard(2), nullptr);
    const auto miss = aMiss();
    tapCard(miss.first);
    tapCard(miss.first);  // the first pick again: nothing
    EXPECT_FALSE(board->busy);
    tapCard(miss.second);
    EXPECT_TRUE(board->busy);
    // Stage 2 deals six cards, so a card outside the two picked exists and the result can be
    // dereferenced.
    Card* third = *std::find_if(board->cards.begin(), board->cards.end(),
                                [&](Card* c) { return c != miss.first && c != miss.second; });
    tapCard(third);  // a third card while two are up: ignored
    EXPECT_FALSE(third->faceUp);
    // The check has run and taken one of the 7 moves, but the board stays busy until the miss
    // delay has passed and both cards are face down again.
    seconds(Board::kCheckDelay + 0.05f);
    EXPECT_EQ(board->moves, 6);
    EXPECT_TRUE(board->busy);
    seconds(Board::kMissDelay);
    EXPECT_FALSE(board->busy);
    EXPECT_FALSE(miss.first->faceUp);
    EXPECT_FALSE(miss.second->faceUp);
    EXPECT_EQ(board->cards.size(), 6u);
    // The cleared pick lets the next tap start a new attempt.
    EXPECT_EQ(board->firstPick, nullptr);
    EXPECT_EQ(board->movesText()->getString(), "6");
}

TEST_F(MagicPairTest, AMatchLeavesTheBoardAndCostsAMove) {
    ASSERT_NE(openBoard(2), nullptr);
    const auto pair = aPair();
    // Held, so that once the matched card leaves the board it can still be asked where it is.
    const engine::RefPtr<Card> first(pair.first);
    tapCard(pair.first);
    tapCard(pair.second);
    seconds(Board::kCheckDelay + 0.05f);
    // The pair leaves the card list at the check, from 6 to 4, while its nodes are still flying.
    // Only after the flight is the board free and the card detached from its parent.
    EXPECT_EQ(board->cards.size(), 4u);
    EXPECT_EQ(board->moves, 6);
    EXPECT_TRUE(board->busy);
    seconds(Board::kMatchSeconds);
    EXPECT_FALSE(board->busy);
    EXPECT_EQ(first->getParent(), nullptr);
}

// The last pair taken with the last move wins the stage; the path moves on.
TEST_F(MagicPairTest, TheLastPairOnTheLastMoveWins) {
    ASSERT_NE(openBoard(1), nullptr);
    // Stage 1 gives 5 moves: three misses leave 2 and the first pair leaves 1 for the last pair.
    for (int i = 0; i < 3; ++i) attempt(aMiss());
    attempt(aPair());
    ASSERT_EQ(board->moves, 1);
    // The second aPair call finds the same two cards, because a single tap changes neither the
    // card list nor the values.
    tapCard(aPair().first);
    tapCard(aPair().second);
    seconds(Board::kCheckDelay + Board::kMatchSeconds + 0.1f);
    EXPECT_EQ(board->moves, 0);
    EXPECT_EQ(getIntValue(keys::magicpair_level_finish, 0), 1);
    EXPECT_NE(find<LayerMagicPairWin>("LayerMagicPairWin"), nullptr);
    // Moves are at 0 here as well, so this shows that clearing the board counts before running out
    // of moves.
    EXPECT_FALSE(board->giveUpPanel()->isVisible());
    seconds(Board::kWinHold + 0.5f);
    EXPECT_EQ(find<Board>(getPoolString(pool::magic_pair_board_layer)), nullptr);
    ASSERT_NE(find<LayerMagicPairStart>(getPoolString(pool::start_popup)), nullptr);
    // The path needs this time to step from stage 1 to 2; afterwards the finished mark is gone
    // too.
    seconds(1.5f);
    EXPECT_EQ(magicPair().getLevel(), 2);
    EXPECT_FALSE(magicPair().isFinished());
}

// Out of moves the panels come in and the cards take no taps; giving up quits to the path.
TEST_F(MagicPairTest, OutOfMovesLosesTheStage) {
    ASSERT_NE(openBoard(1), nullptr);
    for (int i = 0; i < 5; ++i) attempt(aMiss());
    EXPECT_EQ(board->moves, 0);
    EXPECT_TRUE(board->busy);
    seconds(0.4f);
    EXPECT_TRUE(board->giveUpPanel()->isVisible());
    EXPECT_TRUE(board->moreMovesPanel()->isVisible());
    // The board stays busy once the moves are spent, which is what makes it ignore this tap.
    tapCard(board->cards.front());
    EXPECT_FALSE(board->cards.front()->faceUp);
    tap(board->giveUpPanel());
    frames(2);
    auto* quit = find<LayerMagicPairQuit>("LayerMagicPairQuit");
    ASSERT_NE(quit, nullptr);
    tap(quit->quitButton());
    frames(2);
    EXPECT_EQ(find<Board>(getPoolString(pool::magic_pair_board_layer)), nullptr);
    seconds(0.5f);
    EXPECT_NE(find<LayerMagicPairStart>(getPoolString(pool::start_popup)), nullptr);
    // Quitting keeps the level at 1 and unfinished, so the same stage is played again.
    EXPECT_EQ(magicPair().getLevel(), 1);
    EXPECT_FALSE(magicPair().isFinished());
}

struct MoreMovesCase {
    const char* name;
    int coins;
    bool bought;
};

TEST_F(MagicPairTest, ThreeMoreMovesCostExactlyFiveThousandCoins) {
    const MoreMovesCase cases[] = {{"exactly 5000", 5000, true}, {"4999", 4999, false}};
    for (const auto& c : cases) {
        // Takes away the last case's board and popups, so a shop found by name belongs to this
        // case. The board pointer is stale until openBoard sets it again.
        scene->removeAllChildren();
        ASSERT_NE(openBoard(1, c.coins), nullptr) << c.name;
        for (int i = 0; i < 5; ++i) attempt(aMiss());
        seconds(0.4f);
        tap(board->moreMovesPanel());
        frames(2);
        EXPECT_EQ(board->moves, c.bought ? 3 : 0) << c.name;
        EXPECT_EQ(ItemCoinsCount::count(), c.bought ? 0 : c.coins) << c.name;
        EXPECT_EQ(board->busy, !c.bought) << c.name;
        // One coin short, the tap spends nothing and opens the shop instead; the board stays busy
        // with 0 moves.
        EXPECT_EQ(find<LayerMiniGameShop>("LayerMagicPairShop") != nullptr, !c.bought) << c.name;
        seconds(0.4f);
        // After a purchase the panel has slid below the screen's lower edge; after a refusal it
        // stays up.
        EXPECT_EQ(board->moreMovesPanel()->getPositionY() < 0, c.bought) << c.name;
    }
}

// Bought while the last pair's match still flies, the panel would take coins for nothing.
TEST_F(MagicPairTest, MoreMovesAreRefusedWhileAMatchFlies) {
    ASSERT_NE(openBoard(2, 9000), nullptr);
    // Six misses use 6 of the 7 moves, so the matching pair takes the last one and the panel is up
    // while its cards still fly.
    for (int i = 0; i < 6; ++i) attempt(aMiss());
    tapCard(aPair().first);
    tapCard(aPair().second);
    seconds(Board::kCheckDelay + 0.4f);
    ASSERT_EQ(board->moves, 0);
    ASSERT_TRUE(board->isAnimating());
    tap(board->moreMovesPanel());
    EXPECT_EQ(ItemCoinsCount::count(), 9000);
    seconds(Board::kMatchSeconds);
    // The same tap works once the flight is over: 9000 - 5000 leaves 4000 coins, and 3 moves are
    // added.
    tap(board->moreMovesPanel());
    EXPECT_EQ(ItemCoinsCount::count(), 4000);
    EXPECT_EQ(board->moves, 3);
}

struct FinderCase {
    const char* name;
    // A missing count and a stored 0 differ: the missing one reads as two boosters, so one use
    // leaves 1, while 0 makes the finder cost coins.
    int boosters;  // -1: never stored
    int coins;
    int boostersAfter, coinsAfter;
    bool found;
};

TEST_F(MagicPairTest, ThePairFinderShowsAPairWithoutCostingAMove) {
    const FinderCase cases[] = {
        {"never stored: two boosters", -1, 0, 1, 0, true},
        {"no boosters, exactly 3000 coins", 0, 3000, 0, 0, true},
        {"no boosters, 2999 coins", 0, 2999, 0, 2999, false},
    };
    for (const auto& c : cases) {
        scene->removeAllChildren();
        if (c.boosters >= 0) setIntValue(keys::magic_booster_count, c.boosters);
        else store()->deleteValueForKey("magic_booster_count");
        ASSERT_NE(openBoard(2, c.coins), nullptr) << c.name;
        if (c.boosters < 0) { EXPECT_EQ(board->boosterBadge()->isVisible(), true) << c.name; }
        EXPECT_EQ(board->finderPrice()->isVisible(), c.boosters == 0) << c.name;
        tap(board->pairFinderButton());
        // Long enough for the finder to show its pair and for the pair to fly off, so the card
        // count is final.
        seconds(0.05f + 0.5f + 0.1f + Board::kMatchSeconds);
        // Still the full 7 of stage 2, whether the finder ran or was refused.
        EXPECT_EQ(board->moves, 7) << c.name;
        EXPECT_EQ(board->cards.size(), c.found ? 4u : 6u) << c.name;
        EXPECT_EQ(Board::boosters(), c.boostersAfter) << c.name;
        EXPECT_EQ(ItemCoinsCount::count(), c.coinsAfter) << c.name;
        EXPECT_FALSE(board->busy) << c.name;
    }
}

// Used during an attempt its picks would be overwritten and the booster wasted.
TEST_F(MagicPairTest, ThePairFinderIsRefusedWhileBusy) {
    ASSERT_NE(openBoard(2), nullptr);
    const auto miss = aMiss();
    tapCard(miss.first);
    tapCard(miss.second);
    tap(board->pairFinderButton());
    EXPECT_EQ(Board::boosters(), 2);
    // Both picks survive the refused tap, so the waiting check still sees the miss and charges its
    // one move, from 7 to 6.
    EXPECT_EQ(board->firstPick, miss.first);
    EXPECT_EQ(board->secondPick, miss.second);
    seconds(Board::kCheckDelay + Board::kMissDelay + 0.1f);
    EXPECT_EQ(board->moves, 6);
    EXPECT_EQ(board->cards.size(), 6u);
}

}  // namespace
