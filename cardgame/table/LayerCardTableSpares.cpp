// Spare stock cards: made while the level is set up, handed to the inserts of play.
#include <algorithm>

#include "cardgame/CardData.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/table/LayerCardTable.h"

namespace peaks::cardgame {

namespace {

// The usual level: two plain and two wild streak rewards and one +5 purchase.
constexpr size_t kStreakPlain = 2, kStreakWild = 2, kPurchase = 5;
constexpr size_t kThreeCards = 3, kDiceMost = 6;
// A level rich in add-cards cards gets no more; any further card is made when it comes.
constexpr size_t kMostPlain = 24, kMostWild = 6;
// Each card of a three-cards insert (three or four) flies with a glow.
constexpr size_t kGlowsPerInsert = 4, kMostGlows = 8;

}  // namespace

void LayerCardTable::prepareStockSpares() {
    size_t plain = kStreakPlain + kPurchase, wild = kStreakWild, glows = 0;
    for (const auto& card : model_.table) {
        switch (card->data.type) {
            case CardType::Add3:
            case CardType::Add3B:
            case CardType::Add3C:
            case CardType::Add3D:
            case CardType::Add3E:
                plain += kThreeCards;
                wild += 1;
                glows += kGlowsPerInsert;
                break;
            case CardType::AddNum:
                plain += static_cast<size_t>(std::clamp(card->data.num, 0, static_cast<int>(kMostPlain)));
                break;
            case CardType::AddRand:
                plain += kDiceMost;
                break;
            default:
                break;
        }
    }
    plain = std::min(plain, kMostPlain);
    wild = std::min(wild, kMostWild);
    // Room in the stock for them all, and each known to the table from the start: handing one out
    // grows neither the pile nor the lookup.
    model_.stock.reserve(model_.stock.size() + plain + wild);
    while (NodeCard* card = spares_.prepareOne(StockSpares::kPlain, plain))
        nodes_[card->state().get()] = card;
    while (NodeCard* card = spares_.prepareOne(StockSpares::kWild, wild))
        nodes_[card->state().get()] = card;
    spares_.prepareGlows(std::min(glows, kMostGlows));
}

NodeCard* LayerCardTable::makeStockWild() {
    if (NodeCard* spare = spares_.take(StockSpares::kWild)) return spare;
    return StockSpares::makeWild(this);
}

}  // namespace peaks::cardgame
