#include "cardgame/table/StockSpares.h"

#include "cardgame/CardData.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/NodeCardNormal.h"
#include "cardgame/table/CardFactory.h"

namespace peaks::cardgame {

StockSpares::StockSpares() = default;
StockSpares::~StockSpares() {
    // A spare never added to the scene was never cleaned up by a removal: its timeline (the action
    // manager holds its target) and its touch listener would keep it alive.
    for (auto& cards : cards_)
        for (auto& card : cards) card->cleanup();
}

NodeCard* StockSpares::makePlain() {
    NodeCardNormal* card = NodeCardNormal::create();
    if (card == nullptr) return nullptr;
    card->initComposition();
    card->origin = kOriginStock;
    CardData blank;
    card->setCardData(&blank);
    return card;
}

NodeCard* StockSpares::makeWild() {
    CardData data;
    data.type = CardType::Wild;
    return makeCardNode(data);
}

NodeCard* StockSpares::prepareOne(Kind kind, size_t wanted) {
    if (cards_[kind].size() >= wanted) return nullptr;
    NodeCard* card = kind == kWild ? makeWild() : makePlain();
    if (card != nullptr) cards_[kind].emplace_back(card);
    return card;
}

NodeCard* StockSpares::take(Kind kind) {
    auto& cards = cards_[kind];
    if (cards.empty()) return nullptr;
    NodeCard* card = cards.back().get();
    // The spare's hold passes to the autorelease pool, as a newly created node's does.
    card->retain();
    card->autorelease();
    cards.pop_back();
    return card;
}

}  // namespace peaks::cardgame
