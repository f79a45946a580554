// Undo of table and stock moves, the end of a desk, the win cascade and the way to the won layer.
#include <algorithm>

#include "cardgame/LevelData.h"
#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/ItemStarProgress.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/layers/LayerWin.h"
#include "cardgame/table/CardOps.h"
#include "cardgame/table/LayerCardTable.h"
#include "cardgame/table/TableMotion.h"
#include "core/LevelWonHooks.h"
#include "core/Sound.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

bool LayerCardTable::canUndo() const {
    if (wasteCards.size() < 2) return false;
    const CardOrigin origin = wasteCards.back()->origin;
    return origin == kOriginTable || origin == kOriginStock;
}

void LayerCardTable::undo() {
    if (wasteCards.empty()) return;
    const CardOrigin origin = wasteCards.back()->origin;
    if (origin == kOriginTable) {
        undoTableCard();
    } else if (origin == kOriginStock) {
        undoStockCard();
    }
    for (NodeCard* card : tableCards) {
        if (cardops::data(card).faceCodes.size() >= 2) card->flipFaces();
    }
}

void LayerCardTable::undoTableCard() {
    NodeCard* card = wasteCards.back();
    if (card->origin != kOriginTable) return;
    if (combo > 0) combo -= 1;
    if (tableMoves > 0) tableMoves -= 1;
    coverAgain(card);
    card->setLocalZOrder(100);
    wasteCards.pop_back();
    if (!wasteCards.empty()) wasteCards.back()->setVisible(true);
    const CardData& d = cardops::data(card);
    tablemotion::moveTo(card, 0.3f, {d.x, d.y});
    runAfter(0.3f, [this, card] {
        tableCards.push_back(card);
        const CardData& cd = cardops::data(card);
        card->setPosition(cd.x, cd.y);
        card->setLocalZOrder(cd.zOrder);
        card->setRotation(static_cast<float>(cd.rotation));
        cardops::setTouchEnabled(card, true);
    });
}

void LayerCardTable::coverAgain(NodeCard* card) {
    const int id = cardops::data(card).id;
    for (NodeCard* other : tableCards) {
        const auto& o = cardops::data(other).coverIds;
        if (std::find(o.begin(), o.end(), id) == o.end()) continue;
        other->coverIds.push_back(id);
        if (other->coverIds.size() == 1) cardops::playAnimation(other, kCardTurnDown);
    }
}

void LayerCardTable::undoStockCard() {
    if (wasteCards.size() < 2) return;
    NodeCard* card = wasteCards.back();
    wasteCards.pop_back();
    wasteCards.back()->setVisible(true);
    card->setLocalZOrder(100);
    cardops::playAnimation(card, kCardBackToStock);
    card->setPosition(stockSlotPosition(0));
    stockCards.insert(stockCards.begin(), card);
    for (size_t j = 1; j < stockCards.size(); ++j) {
        stockCards[j]->stopAllActions();
        tablemotion::moveTo(stockCards[j], 19.0f / 60.0f, stockSlotPosition(static_cast<int>(j)));
    }
    runAfter(19.0f / 60.0f, [this, card] {
        card->setPosition(stockSlotPosition(0));
        cardops::showPose(card, kShowFaceDown);
        card->setLocalZOrder(static_cast<int>(stockCards.size()) + 60);
        for (size_t j = 0; j < stockCards.size(); ++j) {
            stockCards[j]->setPosition(stockSlotPosition(static_cast<int>(j)));
            stockCards[j]->setLocalZOrder(stockSlotZOrder(static_cast<int>(j)));
        }
    });
}

void LayerCardTable::checkTableCleared() {
    if (!tableCards.empty()) return;
    auto next = [this] {
        if (!tableCards.empty()) return;
        if (deskIndex + 1 >= LevelData::get().getTableCount()) {
            playEffect(sfx::browser_accessiblequickly_cli_thanksgiving);
            playWinCascade();
            return;
        }
        deskIndex += 1;
        dealTable();
    };
    if (keysLeft >= 1) runAfter(2.0f, next);
    else next();
}

void LayerCardTable::playWinCascade() {
    LevelSession::get().isForbid = 1;
    LevelSession::get().leftCardsCount = static_cast<int>(stockCards.size());
    if (stockCards.empty()) {
        checkShowPiggyBank();
        return;
    }
    for (size_t i = 0; i < stockCards.size(); ++i) {
        NodeCard* card = stockCards[i];
        card->stopAllActions();
        card->setRotation(0.0f);
        card->setScale(1.0f);
        card->setPosition(stockSlotPosition(static_cast<int>(i)));
        runAfter(0.3f * static_cast<float>(i) + 0.3f, [this, i] { cascadeStep(i); });
    }
}

void LayerCardTable::cascadeStep(size_t index) {
    if (index >= stockCards.size()) return;
    NodeCard* card = stockCards[index];
    playEffect(sfx::browser_accessiblequickly_two_evidence);
    cardops::playAnimation(card, kCardCascadeTurn);
    tablemotion::moveBy(card, 0.5f, {0.0f, 39.0f});
    const bool last = index + 1 == stockCards.size();
    runAfter(0.5f, [this, card, last] {
        ItemStarProgress::addScore(LevelData::get().bottomCardScoreAt(combo));
        showCardCoins(card, LevelData::get().bottomCardRewardCoins);
        if (last) {
            playEffect(sfx::browser_accessiblequickly_add_digital);
            checkShowPiggyBank();
        }
    });
}

void LayerCardTable::checkShowPiggyBank() {
    winReached = true;
    // The piggy bank's collect popup opens the won layer itself when it runs.
    const auto& before = levelWonHooks().beforeWinLayer;
    if (before && getParent() != nullptr && before(getParent(), [this] { showWinLayer(); })) return;
    showWinLayer();
}

void LayerCardTable::showWinLayer() {
    engine::Node* parent = getParent();
    if (parent == nullptr || parent->getChildByName(LayerWin::nodeName()) != nullptr) return;
    LayerWin* win = LayerWin::create();
    if (win == nullptr) return;
    win->cardTable = this;
    parent->addChild(win, 3, LayerWin::nodeName());
}

}  // namespace peaks::cardgame
