#include "cardgame/table/StockSpares.h"

#include "cardgame/CardData.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/CardPool.h"
#include "cardgame/table/CardFactory.h"
#include "core/StringPool.h"
#include "engine/sprites/Sprite.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

namespace {

// The last spare of the list; its hold passes to the autorelease pool, as a newly created node's does.
template <class T>
T* handOut(std::vector<engine::RefPtr<T>>& spares) {
    if (spares.empty()) return nullptr;
    T* spare = spares.back().get();
    spare->retain();
    spare->autorelease();
    spares.pop_back();
    return spare;
}

}  // namespace

StockSpares::StockSpares(const void* owner) : owner_(owner) {}
StockSpares::~StockSpares() {
    // A spare never added to the scene was never cleaned up by a removal: its timeline (the action
    // manager holds its target) and its touch listener would keep it alive.
    for (auto& cards : cards_)
        for (auto& card : cards) card->cleanup();
}

NodeCard* StockSpares::makePlain(const void* owner) {
    NodeCard* card = CardPool::get().take(nullptr, owner);
    if (card == nullptr) return nullptr;
    card->origin = kOriginStock;
    CardData blank;
    card->setCardData(&blank);
    return card;
}

NodeCard* StockSpares::makeWild(const void* owner) {
    CardData data;
    data.type = CardType::Wild;
    return dealCardNode(data, owner);
}

NodeCard* StockSpares::prepareOne(Kind kind, size_t wanted) {
    if (cards_[kind].size() >= wanted) return nullptr;
    NodeCard* card = kind == kWild ? makeWild(owner_) : makePlain(owner_);
    if (card != nullptr) cards_[kind].emplace_back(card);
    return card;
}

engine::Sprite* StockSpares::makeGlow() {
    engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName("costume/popular/eval_pick.png");
    if (glow == nullptr) return nullptr;
    glow->setOpacity(0);
    glow->setScale(0.0f);
    glow->setName(getPoolString(pool::boosters_video_rewards_b_csb));
    return glow;
}

void StockSpares::prepareGlows(size_t wanted) {
    while (glows_.size() < wanted) {
        engine::Sprite* glow = makeGlow();
        if (glow == nullptr) return;
        glows_.emplace_back(glow);
    }
}

engine::Sprite* StockSpares::takeGlow() { return handOut(glows_); }

NodeCard* StockSpares::take(Kind kind) { return handOut(cards_[kind]); }

}  // namespace peaks::cardgame
