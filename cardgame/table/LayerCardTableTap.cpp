// The turn: a tap on a card, the match rule, the move onto the waste and the reveal of the cards below.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "cardgame/LevelData.h"
#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/ItemStarProgress.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/table/CardOps.h"
#include "cardgame/table/LayerCardTable.h"
#include "cardgame/table/TableMotion.h"
#include "core/ItemCoinsCount.h"
#include "core/Sound.h"
#include "engine/base/RandomSource.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

bool LayerCardTable::canPlay(NodeCard* card) const {
    if (wasteCards.empty()) return false;
    return canPlayOn(cardops::data(card), cardops::data(wasteCards.back()));
}

bool LayerCardTable::hasPlayableCard() const {
    return std::any_of(tableCards.begin(), tableCards.end(),
                       [this](NodeCard* c) { return cardops::isUncovered(c) && canPlay(c); });
}

NodeCard* LayerCardTable::findPlayableCards() {
    playableCards.clear();
    for (NodeCard* card : tableCards) {
        const CardData& d = cardops::data(card);
        if (!cardops::isUncovered(card) || d.sandglass != 0) continue;
        if (canPlay(card) || d.type == CardType::MoleRemove || d.type == CardType::Windmill) {
            playableCards.push_back(card);
            if (currentLevel == 1) return card;
        }
    }
    return playableCards.empty() ? nullptr : playableCards.back();
}

void LayerCardTable::onCardTapped(NodeCard* card) {
    if (LevelSession::get().isForbid || card == nullptr) return;
    if (card->origin == kOriginStock) {
        idleTime = 0.0f;
        drawStock(false);
        return;
    }
    if (card->origin != kOriginTable) return;
    idleTime = 0.0f;
    if (std::find(tableCards.begin(), tableCards.end(), card) == tableCards.end()) return;
    if (canPlay(card)) {
        moveToWaste(card);
        return;
    }
    playEffect(sfx::browser_accessiblequickly_red_integrity);
    tablemotion::shake(card);
}

void LayerCardTable::moveToWaste(NodeCard* card) {
    collectKey(card);
    CardData& d = cardops::data(card);
    const float turned = std::trunc((d.x > 0 ? -360.0f : 360.0f) - card->getRotation());

    wasteCards.push_back(card);
    const size_t w = wasteCards.size() - 1;
    tableCards.erase(std::remove(tableCards.begin(), tableCards.end(), card), tableCards.end());
    LevelSession::get().tableLeft = static_cast<int>(tableCards.size());
    const bool tableEmptied = tableCards.empty();

    revealUncovered(card);
    playComboSound();

    if (!LevelData::get().continuousRewardCoins.empty()) {
        LevelSession::get().hasPlayed = 1;
        const int coins = LevelData::get().continuousCoinsAt(combo);
        showCardCoins(card, coins);
        LevelSession::get().streakCoinsCount += coins;
        ItemStarProgress::addScore(LevelData::get().continuousScoreAt(combo));
    }

    for (NodeCard* other : tableCards) {
        if (cardops::data(other).faceCodes.size() >= 2) other->flipFaces();
    }
    if (d.faceCodes.size() >= 2) {
        d.faceCodes.clear();
        card->refreshView();
    }

    card->isMoving = true;
    card->setLocalZOrder(100);
    cardops::setTouchEnabled(card, false);
    tablemotion::jumpTo(card, 0.5f, wastePosition(), 250.0f, turned);
    tableMoves += 1;
    combo += 1;
    runAfter(0.5f, [this, card, w, tableEmptied] { landOnWaste(card, w, tableEmptied); });
}

void LayerCardTable::landOnWaste(NodeCard* card, size_t wasteIndex, bool tableEmptied) {
    for (size_t k = 0; k + 1 < wasteIndex && k < wasteCards.size(); ++k) wasteCards[k]->setVisible(false);
    card->setPosition(wastePosition());
    cardops::showPose(card, kShowFaceUp);
    card->setLocalZOrder(static_cast<int>(wasteCards.size()));
    card->isMoving = false;
    if (tableEmptied) checkTableCleared();
}

void LayerCardTable::removeTableCard(NodeCard* card) {
    tableCards.erase(std::remove(tableCards.begin(), tableCards.end(), card), tableCards.end());
    revealUncovered(card);
}

void LayerCardTable::revealUncovered(NodeCard* leaving) {
    const int id = cardops::data(leaving).id;
    for (NodeCard* k : tableCards) {
        auto& cover = k->coverIds;
        const auto it = std::find(cover.begin(), cover.end(), id);
        if (it == cover.end()) continue;
        cover.erase(it);
        if (!cover.empty()) continue;
        CardData& d = cardops::data(k);
        if (cardops::isPlainSuit(d.type) && d.num == -1) {
            const int number = getFieldNum(true);
            k->setNumberAndSuit(number, engine::rand() % 4);
        }
        cardops::playAnimation(k, kCardTurnUp);
    }
}

void LayerCardTable::playComboSound() {
    static constexpr SoundName kSounds[] = {
        sfx::browser_accessiblequickly_gac_demarshal,    sfx::browser_accessiblequickly_bos_attack,
        sfx::browser_accessiblequickly_end_compiler,     sfx::browser_accessiblequickly_dat_foreign,
        sfx::browser_accessiblequickly_pra_environment,  sfx::browser_accessiblequickly_mis_system,
        sfx::browser_accessiblequickly_gat_write_ahead,  sfx::browser_accessiblequickly_sch_smart,
        sfx::browser_accessiblequickly_fla_energy,       sfx::browser_accessiblequickly_eve_voronoi,
        sfx::browser_accessiblequickly_bb_spring,        sfx::browser_accessiblequickly_flo_berry,
        sfx::browser_accessiblequickly_rec_conversation, sfx::browser_accessiblequickly_boo_town,
    };
    playEffect(kSounds[std::clamp(combo, 0, 13)]);
}

void LayerCardTable::showCardCoins(NodeCard* card, int coins) {
    tablemotion::coinPop(this, card->getPosition(), coins);
    ItemCoinsCount::addCount(coins);
}

engine::Node* LayerCardTable::showEffect(engine::Node* parent, const std::string& layout, int lastFrame, int z, float x,
                                         float y) {
    return parent ? tablemotion::showEffect(parent, layout, lastFrame, z, x, y) : nullptr;
}

}  // namespace peaks::cardgame
