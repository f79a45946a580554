/*
 * Taps the only table card of a level that still holds five stock cards, then checks the number
 * and suit of each stock card once the win is reached.
 */
#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

class WinCascade : public TableTest {};

// The stock cards the cascade turns over show real faces, not a card without a number.
TEST_F(WinCascade, EveryTurnedStockCardShowsANumber) {
    writeLevel(30, levelJson("[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":0,\"y\":100,\"z\":1}]", 6));
    LayerCardTable* t = start(30);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(stockNodes(t).size(), 5u);
    wasteNodes(t).back()->setNumberAndSuit(3, 1);
    t->onCardTapped(tableNodes(t).front());
    // Capped at 600 frames, so a win that never comes fails the assertion below instead of hanging
    // the run.
    for (int i = 0; i < 60 * 10 && !t->winReached; ++i) frames(1);
    ASSERT_TRUE(t->winReached);
    for (NodeCard* card : stockNodes(t)) {
        EXPECT_GE(card->cardData.num, 0);
        EXPECT_LE(card->cardData.num, 12);
        EXPECT_GE(card->cardData.type, 0);
        EXPECT_LE(card->cardData.type, 3);
    }
}

}  // namespace
