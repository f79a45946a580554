#pragma once
#include <vector>

#include "cardgame/CardData.h"

namespace peaks::cardgame {

// Where a card came from, which undo reads.
enum CardOrigin : int {
    kOriginTable = 0,
    kOriginStock = 1,
    kOriginWildBooster = 2,  // laid on the waste by the wild booster; undo refuses it
};

// One card of a running table as the rules see it. The card node that shows it holds the same
// object, so the rules and the picture never disagree about a card.
struct TableCard {
    CardData data;
    std::vector<int> covers;  // ids of the cards still lying on it
    CardOrigin origin = kOriginTable;
    bool hasKey = false;

    bool isUncovered() const { return covers.empty(); }
    bool isPlainSuit() const { return data.type >= 0 && data.type <= 3; }
    // A card with a number drift keeps its suit.
    void setNumberAndSuit(int number, int suit) {
        if (data.drift != 0) suit = data.type;
        data.num = number;
        data.type = suit;
    }
};

}  // namespace peaks::cardgame
