// The deal of a desk: cards fly from the top onto their places, keys go onto the free cards of every
// desk but the last, and the end of the first desk's deal draws the first stock card.
#include <algorithm>
#include <set>

#include "cardgame/LevelData.h"
#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/table/CardOps.h"
#include "cardgame/table/LayerCardTable.h"
#include "cardgame/table/TableMotion.h"
#include "core/Sound.h"
#include "engine/audio/AudioEngine.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

void LayerCardTable::dealTable() {
    for (NodeCard* card : tableCards) card->removeFromParent();
    tableCards.clear();

    const int desk = deskIndex;
    const int count = LevelData::get().getTableCardCount(desk);
    std::set<int> coveringIds;
    for (int i = 0; i < count; ++i) {
        for (int id : LevelData::get().tableCard(desk, i).coverIds) coveringIds.insert(id);
    }

    float longestWait = 0.0f;
    for (int i = 0; i < count; ++i) {
        const CardData& data = LevelData::get().tableCard(desk, i);
        NodeCard* card = createCard(data);
        if (card == nullptr) continue;  // a type that makes no card is left out of the desk
        tableCards.push_back(card);
        addChild(card, data.zOrder);
        const float wait = std::max(0.0f, static_cast<float>(data.dealOrder) * 0.18f);
        longestWait = std::max(longestWait, wait);
        tablemotion::dealFlight(card, wait, data);
    }
    // Only a card on the table covers: an id naming no dealt card (a card left out above, or a
    // damaged list) would keep the cards under it covered for good and the desk could not be cleared.
    std::set<int> dealtIds;
    for (NodeCard* card : tableCards) dealtIds.insert(cardops::data(card).id);
    for (NodeCard* card : tableCards) {
        auto& cover = card->coverIds;
        cover.erase(std::remove_if(cover.begin(), cover.end(), [&](int id) { return dealtIds.count(id) == 0; }),
                    cover.end());
    }

    keysLeft = 0;
    if (LevelData::get().getTableCount() > 1 && desk + 1 < LevelData::get().getTableCount()) {
        for (NodeCard* card : tableCards) {
            if (coveringIds.count(cardops::data(card).id) != 0) continue;
            card->hasKey = true;
            card->refreshView();
            keysLeft += 1;
        }
    }

    dealSoundId_ = playEffect(sfx::browser_accessiblequickly_che_exit);
    const int soundId = dealSoundId_;
    runAfter(longestWait + 1.5f, [soundId] {
        if (soundId >= 0) engine::AudioEngine::stop(soundId);
    });

    const float stockTime = static_cast<float>(std::min(LevelData::get().bottomNum, 14)) * 0.1f + 0.5f;
    const int dealtDesk = desk;
    runAfter(std::max(longestWait, stockTime) + 1.5f, [this, dealtDesk] {
        for (NodeCard* card : tableCards) {
            if (cardops::isUncovered(card)) card->turnFront();
        }
        if (dealtDesk == 0) {
            drawStock(true);
            runAfter(23.0f / 60.0f, [this] { endOfDeal(); });
        }
    });
}

void LayerCardTable::endOfDeal() {
    idleTime = 0.0f;
    // No pre-level booster or video booster is chosen here yet, so input opens at once.
    LevelSession::get().isForbid = 0;
}

void LayerCardTable::collectKey(NodeCard* card) {
    if (!card->hasKey) return;
    card->hasKey = false;
    playEffect(sfx::browser_accessiblequickly_all_integrate);
    tablemotion::keyFlight(this, card->getPosition());
    runAfter(1.6333333f + 0.5f, [this] {
        keysLeft -= 1;
        playEffect(sfx::browser_accessiblequickly_pol_washington);
    });
}

}  // namespace peaks::cardgame
