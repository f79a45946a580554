/*
 * Checks the HUD counter for the keys still to be collected on a desk. Levels of one or two desks
 * are written and started, then cards are played by giving the waste a matching top, and the label
 * and icons are read after the flight has settled. The counter shows only where another desk
 * follows, and changes to its state icon on the last one.
 */
#include <gtest/gtest.h>

#include <string>

#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/layers/NodeGameKeys.h"
#include "engine/ui/Text.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

// Two free cards on the first desk, so each carries a key; a second desk after it.
const char* kTwoKeys =
    "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":-100,\"y\":100,\"z\":1},"
    "{\"id\":2,\"t\":1,\"special\":{\"num\":4},\"x\":100,\"y\":100,\"z\":1}]";
const char* kSecondDesk = "[{\"desk\":[{\"id\":1,\"t\":2,\"special\":{\"num\":9},\"x\":0,\"y\":50}]}]";

class KeysCounter : public TableTest {
protected:
    NodeGameKeys* keys() { return scene_->gameLayer->hud->keysCounter; }
    void play(LayerCardTable* t, NodeCard* card) {
        // Makes the waste one below the card, wrapping round 13 values: 4 gives 16 % 13 = 3, and 0
        // gives 12 instead of -1. This must come before the tap, which needs a matching top.
        wasteNodes(t).back()->setNumberAndSuit((card->cardData.num + 12) % 13, 0);
        t->onCardTapped(card);
        settle(t);
    }
};

TEST_F(KeysCounter, CountsTheKeysOfTheDeskDownAsTheyArriveThenShowsTheOpenLock) {
    writeLevel(30, levelJson(kTwoKeys, 3, "", kSecondDesk));
    LayerCardTable* t = start(30);
    ASSERT_NE(t, nullptr);
    frames(1);
    ASSERT_TRUE(keys()->isVisible());
    EXPECT_EQ(keys()->countLabel->getString(), "x2");
    EXPECT_TRUE(keys()->keyIcon->isVisible());
    EXPECT_FALSE(keys()->stateIcon->isVisible());

    play(t, cardById(t, 1));
    EXPECT_EQ(keys()->countLabel->getString(), "x1") << "counted when the key reaches the counter";
    play(t, cardById(t, 2));
    // The last key clears the first desk; the wait lets the second desk come in before its index
    // is asserted.
    seconds(3.0f);
    settle(t);
    ASSERT_EQ(t->model().deskIndex, 1);
    EXPECT_FALSE(keys()->keyIcon->isVisible());
    EXPECT_FALSE(keys()->countLabel->isVisible());
    EXPECT_TRUE(keys()->stateIcon->isVisible()) << "the last desk has no keys";
}

// The same two cards as above, but with no desk to follow they carry no keys: the model's count is
// 0 and the counter stays hidden.
TEST_F(KeysCounter, ALevelOfOneDeskShowsNoCounter) {
    writeLevel(30, levelJson(kTwoKeys, 3));
    ASSERT_NE(start(30), nullptr);
    frames(1);
    EXPECT_FALSE(keys()->isVisible());
    EXPECT_EQ(scene_->gameLayer->table->model().keysLeft, 0);
}

TEST_F(KeysCounter, ShowsTheCountItIsGiven) {
    writeLevel(30, levelJson(kTwoKeys, 3));
    ASSERT_NE(start(30), nullptr);
    // Sets the count directly, so the label and the stored number are checked without any key
    // flying.
    keys()->setKeyCount(3);
    EXPECT_EQ(keys()->countLabel->getString(), "x3");
    EXPECT_EQ(keys()->shownCount, 3);
}

}  // namespace
