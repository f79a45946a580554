// The stock: cards dealt to it face down, and the draw of its front card onto the waste.
#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/NodeCardNormal.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/table/CardOps.h"
#include "cardgame/table/LayerCardTable.h"
#include "cardgame/table/TableMotion.h"
#include "core/Sound.h"
#include "core/ui/Delay.h"
#include "engine/base/RandomSource.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

void LayerCardTable::addStockCards(int count, float delay) {
    const size_t first = stockCards.size();
    for (int i = 0; i < count; ++i) {
        NodeCardNormal* card = NodeCardNormal::create();
        if (card == nullptr) continue;
        card->initComposition();
        card->origin = kOriginStock;
        CardData blank;
        card->setCardData(&blank);
        cardops::showPose(card, kShowNewStock);
        card->setPosition(stockSlotPosition(i));
        stockCards.push_back(card);
        addChild(card);
        const int f = count < 15 ? count - i : std::max(14 - i, 0);
        const float wait = static_cast<float>(f) * 0.1f + delay;
        ui::afterDelay(card, wait, [card] { cardops::playAnimation(card, kCardStockArrive); });
        ui::afterDelay(card, wait + 25.0f / 60.0f, [] { playEffect(sfx::browser_accessiblequickly_dna_sharpener); });
    }
    for (size_t k = 0; k < stockCards.size() && k < first + static_cast<size_t>(std::max(count, 0)); ++k) {
        stockCards[k]->setLocalZOrder(stockSlotZOrder(static_cast<int>(k)));
    }
}

void LayerCardTable::insertStockCard() {
    NodeCardNormal* card = NodeCardNormal::create();
    if (card == nullptr) return;
    card->initComposition();
    card->origin = kOriginStock;
    CardData blank;
    card->setCardData(&blank);
    cardops::setTouchEnabled(card, false);
    card->setPosition(0.0f, 0.0f);
    addChild(card);
    const size_t k = stockCards.empty() ? 0 : static_cast<size_t>(engine::rand()) % stockCards.size();
    stockCards.insert(stockCards.begin() + static_cast<long>(k), card);
    for (size_t j = 0; j < stockCards.size(); ++j) {
        NodeCard* other = stockCards[j];
        other->setLocalZOrder(stockSlotZOrder(static_cast<int>(j)));
        const engine::Vec2 slot = stockSlotPosition(static_cast<int>(j));
        if (other == card) continue;
        if (other->getPositionY() == -247.0f && other->getPositionX() != slot.x) {
            other->stopAllActions();
            tablemotion::moveTo(other, 0.3f, slot);
        }
    }
    card->inPlace = false;
    tablemotion::jumpTo(card, 1.0f, stockSlotPosition(static_cast<int>(k)), 150.0f + engine::rand() % 10, 360.0f);
    runAfter(1.0f, [card] {
        cardops::setTouchEnabled(card, true);
        card->inPlace = true;
    });
}

int LayerCardTable::scriptedDrawNumber(int drawn) const {
    const bool firstDraw = wasteCards.empty();
    switch (currentLevel) {
        case 1: return firstDraw ? 5 : drawn;
        case 2:
            if (stockCards.size() == 1) return 7;
            return stockCards.size() == 2 || firstDraw ? 12 : drawn;
        case 3: return firstDraw ? 9 : drawn;
        case 11:
        case 23: return firstDraw ? 1 : drawn;
        case 501: return firstDraw ? 6 : drawn;
        default: return drawn;
    }
}

void LayerCardTable::drawStock(bool isAuto) {
    if (stockCards.empty()) return;
    playEffect(sfx::browser_accessiblequickly_ora_fractal);
    findPlayableCards();
    if (!isAuto) {
        for (NodeCard* card : tableCards) {
            if (cardops::data(card).faceCodes.size() >= 2) card->flipFaces();
        }
    }
    combo = 0;
    NodeCard* front = stockCards.front();
    front->setLocalZOrder(100);
    engine::RandomSource::get().reseed(static_cast<unsigned>(std::time(nullptr)));
    CardData& d = cardops::data(front);
    if (d.num < 0 && cardops::isPlainSuit(d.type)) {
        const int number = scriptedDrawNumber(getFieldNum(false));
        front->setNumberAndSuit(number, engine::rand() % 4);
    }
    cardops::playAnimation(front, kCardStockDraw);
    stockCards.erase(stockCards.begin());
    restackStock(1.0f / 3.0f);
    const bool wasteWasEmpty = wasteCards.empty();
    tablemotion::moveTo(front, 1.0f / 3.0f, wastePosition());
    runAfter(1.0f / 3.0f, [this, front, wasteWasEmpty] { landDrawnCard(front, wasteWasEmpty); });
}

void LayerCardTable::restackStock(float duration) {
    for (size_t j = 0; j < stockCards.size(); ++j) {
        NodeCard* card = stockCards[j];
        if (card->getPositionY() != -247.0f) continue;
        card->stopAllActions();
        tablemotion::moveTo(card, duration, stockSlotPosition(static_cast<int>(j)));
    }
}

void LayerCardTable::landDrawnCard(NodeCard* card, bool wasteWasEmpty) {
    for (NodeCard* w : wasteCards) w->setVisible(false);
    if (!wasteWasEmpty) LevelSession::get().hasPlayed = 1;
    wasteCards.push_back(card);
    card->setPosition(wastePosition());
    cardops::showPose(card, kShowFaceUp);
    card->setLocalZOrder(static_cast<int>(wasteCards.size()));
}

}  // namespace peaks::cardgame
