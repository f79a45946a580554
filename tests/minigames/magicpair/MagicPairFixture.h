/*
 * Opens a board of a chosen stage with a chosen number of coins and plays it through taps on its
 * cards. The stage is stored and the event reloaded before the board is created, and the helpers
 * then look for cards in the board's current list, so their answers change as pairs leave.
 */
#pragma once
#include <utility>

#include "core/ItemCoinsCount.h"
#include "core/KeyValue.h"
#include "core/StringPool.h"
#include "minigames/events/MiniGameEvent.h"
#include "minigames/magicpair/LayerMagicPairBoard.h"
#include "minigames/magicpair/NodeMagicPairCard.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "support/SceneFixture.h"

// A magic pair board of a stage on the running scene, played by taps on its cards.
class MagicPairTest : public SceneTest {
protected:
    using Board = peaks::minigames::LayerMagicPairBoard;
    using Card = peaks::minigames::NodeMagicPairCard;

    Board* openBoard(int stage, int coins = 0) {
        setStage(stage);
        // Adds the difference, so the count ends at exactly the given coins: with 9000 held and
        // 5000 wanted, -4000 is added.
        ItemCoinsCount::addCount(coins - ItemCoinsCount::count());
        board = Board::create();
        if (board != nullptr) scene->addChild(board, 0, getPoolString(pool::magic_pair_board_layer));
        // Outlasts the dealt pose, so the cards are face down when a test starts tapping.
        seconds(0.6f);
        return board;
    }
    static void setStage(int stage) {
        setIntValue(keys::magicpair_level, stage);
        peaks::minigames::magicPair().reload();
    }
    // Returns two nulls when no pair is left; tapCard needs a real card.
    std::pair<Card*, Card*> aPair() const {
        for (Card* a : board->cards)
            for (Card* b : board->cards)
                if (a != b && a->value == b->value) return {a, b};
        return {nullptr, nullptr};
    }
    std::pair<Card*, Card*> aMiss() const {
        // No test for a != b is needed, since a card has its own value.
        for (Card* a : board->cards)
            for (Card* b : board->cards)
                if (a->value != b->value) return {a, b};
        return {nullptr, nullptr};
    }
    void tapCard(Card* c) { tap(c->button()); }
    // Two taps and the whole attempt played out.
    void attempt(std::pair<Card*, Card*> cards) {
        tapCard(cards.first);
        tapCard(cards.second);
        // The same wait serves a miss, whose cards are back down by then.
        seconds(Board::kCheckDelay + Board::kMatchSeconds + 0.1f);
    }
    template <class T>
    T* find(const std::string& name) const {
        return dynamic_cast<T*>(scene->getChildByName(name));
    }

    Board* board = nullptr;
};
