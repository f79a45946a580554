// The stock: cards dealt to it face down, and the draw of its front card onto the waste.
#include <algorithm>
#include <ctime>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/ItemCardStreaks.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/table/CardOps.h"
#include "cardgame/table/LayerCardTable.h"
#include "cardgame/table/TableMotion.h"
#include "core/Sound.h"
#include "core/ui/Delay.h"
#include "engine/base/RandomSource.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

// Fills the stock and draws from it, taking nodes from spares_ first and building one only when no
// spare is left. The order of model_.stock decides slot and z-order, so nodes are laid out again
// after the model has changed. A draw takes the front card out of the stock at once but puts it on
// the waste only when its flight ends, a third of a second later. A card counts as lying in the
// row when its y is exactly -247.
NodeCard* LayerCardTable::makeStockCard() {
    if (NodeCard* spare = spares_.take(StockSpares::kPlain)) return spare;
    return StockSpares::makePlain(this);
}

void LayerCardTable::addStockCards(int count, float delay) {
    const size_t first = model_.stock.size();
    for (int i = 0; i < count; ++i) {
        NodeCard* card = makeStockCard();
        if (card == nullptr) continue;
        cardops::showPose(card, kShowNewStock);
        card->setPosition(stockSlotPosition(i));
        model_.addToStock(card->state());
        show(card, 0);
        // The last card arrives first: five cards wait 0.5, 0.4, 0.3, 0.2 and 0.1 s. From 15 cards
        // up the longest wait is 1.4 s, and the cards from index 14 on share a wait of 0, before
        // delay is added.
        const int f = count < 15 ? count - i : std::max(14 - i, 0);
        const float wait = static_cast<float>(f) * 0.1f + delay;
        ui::afterDelay(card, wait, [card] { cardops::playAnimation(card, kCardStockArrive); });
        ui::afterDelay(card, wait + 25.0f / 60.0f,
                                [] { playEffect(sfx::browser_accessiblequickly_dna_sharpener); });
    }
    const auto& stock = model_.stock;
    for (size_t k = 0; k < stock.size() && k < first + static_cast<size_t>(std::max(count, 0)); ++k) {
        if (NodeCard* card = nodeOf(stock[k])) card->setLocalZOrder(stockSlotZOrder(static_cast<int>(k)));
    }
}

void LayerCardTable::insertStockCard() {
    NodeCard* card = makeStockCard();
    if (card == nullptr) return;
    cardops::setTouchEnabled(card, false);
    card->setPosition(0.0f, 0.0f);
    show(card, 0);
    const size_t k = model_.insertIntoStock(card->state());
    const auto& stock = model_.stock;
    for (size_t j = 0; j < stock.size(); ++j) {
        NodeCard* other = nodeOf(stock[j]);
        if (other == nullptr) continue;
        other->setLocalZOrder(stockSlotZOrder(static_cast<int>(j)));
        const engine::Vec2 slot = stockSlotPosition(static_cast<int>(j));
        if (other == card) continue;
        // Only cards resting in the row and out of their slot are moved. Others keep their running
        // actions, which stopAllActions would cut off.
        if (other->getPositionY() == -247.0f && other->getPositionX() != slot.x) {
            other->stopAllActions();
            tablemotion::moveTo(other, 0.3f, slot);
        }
    }
    // The card is marked out of place and ignores taps until its one-second jump has ended.
    card->inPlace = false;
    tablemotion::jumpTo(card, 1.0f, stockSlotPosition(static_cast<int>(k)), 150.0f + engine::rand() % 10, 360.0f);
    runAfter(1.0f, [card] {
        cardops::setTouchEnabled(card, true);
        card->inPlace = true;
    });
}

void LayerCardTable::drawStock(bool isAuto) {
    if (model_.stock.empty()) return;
    playEffect(sfx::browser_accessiblequickly_ora_fractal);
    hideIdleHint();
    if (hud) hud->streakBar->clearCardTypes();
    // A card that could have been played is missed by this draw.
    const bool missed = model_.findPlayableCards() != nullptr && !model_.waste().empty();
    if (missed) shakeMissedCards();
    if (!isAuto) {
        flipTwoFacedCards();
        tickCountdownCards();
    }
    NodeCard* front = nodeOf(model_.stock.front());
    front->setLocalZOrder(100);
    engine::RandomSource::get().reseed(static_cast<unsigned>(std::time(nullptr)));
    // Tested before drawFront, which may give the card its number; only then does the face need
    // drawing again.
    const bool numbered = front->cardData.num < 0 && front->state()->isPlainSuit();
    model_.drawFront();
    if (numbered) front->refreshView();
    cardops::playAnimation(front, kCardStockDraw);
    restackStock(1.0f / 3.0f);
    // The drawn card joins the waste on landing, so this still describes the waste before the
    // draw.
    const bool wasteWasEmpty = model_.waste().empty();
    tablemotion::moveTo(front, 1.0f / 3.0f, wastePosition());
    runAfter(1.0f / 3.0f, [this, front, wasteWasEmpty, missed] {
        landDrawnCard(front, wasteWasEmpty);
        // Taught once the drawn card lies on the waste, so its undo takes back this draw.
        if (missed) startMissGuide();
    });
}

// Slots come from the indexes in model_.stock, so this runs after the front card has been drawn.
// Cards away from the row's height are left to their own movement.
void LayerCardTable::restackStock(float duration) {
    const auto& stock = model_.stock;
    for (size_t j = 0; j < stock.size(); ++j) {
        NodeCard* card = nodeOf(stock[j]);
        if (card == nullptr || card->getPositionY() != -247.0f) continue;
        card->stopAllActions();
        tablemotion::moveTo(card, duration, stockSlotPosition(static_cast<int>(j)));
    }
}

void LayerCardTable::landDrawnCard(NodeCard* card, bool wasteWasEmpty) {
    // The old waste is hidden before the new card is added, so the loop cannot hide the card that
    // just landed.
    for (const auto& w : model_.waste()) nodeOf(w)->setVisible(false);
    // A draw onto an empty waste does not tick the bombs or mark the level as played.
    if (!wasteWasEmpty) {
        tickBombCards();
        LevelSession::get().hasPlayed = 1;
    }
    model_.putOnWaste(card->state());
    card->setPosition(wastePosition());
    cardops::showPose(card, kShowFaceUp);
    card->setLocalZOrder(static_cast<int>(model_.waste().size()));
    startDrawGuides();
}

}  // namespace peaks::cardgame
