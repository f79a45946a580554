// Undo of table and stock moves, the end of a desk, the win cascade and the way to the won layer.
#include <algorithm>
#include <chrono>

#include "cardgame/LevelData.h"
#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/ItemCardStreaks.h"
#include "cardgame/layers/ItemStarProgress.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/layers/LayerWin.h"
#include "engine/director/Director.h"
#include "cardgame/layers/QuitFlow.h"
#include "cardgame/layers/TablePopups.h"
#include "cardgame/table/CardOps.h"
#include "cardgame/table/LayerCardTable.h"
#include "cardgame/cards/CardPool.h"
#include "cardgame/table/TableMotion.h"
#include "core/LevelWonHooks.h"
#include "core/Sound.h"
#include "core/ui/TextWarmUp.h"
#include "engine/base/RandomSource.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

bool LayerCardTable::canUndo() const {
    if (!model_.canUndo()) return false;
    const NodeCard* top = nodeOf(model_.waste().back());
    return top == nullptr || !top->isMoving;
}

void LayerCardTable::undo() {
    if (model_.waste().empty()) return;
    // Its landing would lay a card sent home in flight back on the waste.
    if (const NodeCard* top = nodeOf(model_.waste().back()); top != nullptr && top->isMoving) return;
    const CardOrigin origin = model_.waste().back()->origin;
    if (origin == kOriginTable) {
        hideIdleHint();
        undoTableCard();
    } else if (origin == kOriginStock) {
        hideIdleHint();
        undoStockCard();
    }
    flipTwoFacedCards();
}

void LayerCardTable::undoTableCard() {
    std::vector<TableCard*> coveredAgain;
    const TableModel::Card taken = model_.undoTablePlay(coveredAgain);
    if (!taken) return;
    if (hud) hud->streakBar->removeCardType();
    NodeCard* card = nodeOf(taken);
    for (TableCard* other : coveredAgain) cardops::playAnimation(nodeOf(other), kCardTurnDown);
    // Played from under a card still there: it goes back face down.
    if (!taken->isUncovered()) cardops::playAnimation(card, kCardTurnDown);
    card->setLocalZOrder(100);
    if (!model_.waste().empty()) nodeOf(model_.waste().back())->setVisible(true);
    const CardData& d = cardops::data(card);
    tablemotion::moveTo(card, 0.3f, {d.x, d.y});
    runAfter(0.3f, [this, card] {
        model_.returnToTable(card->state());
        const CardData& cd = cardops::data(card);
        card->setPosition(cd.x, cd.y);
        card->setLocalZOrder(cd.zOrder);
        card->setRotation(static_cast<float>(cd.rotation));
        cardops::setTouchEnabled(card, true);
    });
}

void LayerCardTable::undoStockCard() {
    const TableModel::Card taken = model_.undoDraw();
    if (!taken) return;
    NodeCard* card = nodeOf(taken);
    nodeOf(model_.waste().back())->setVisible(true);
    card->setLocalZOrder(100);
    cardops::playAnimation(card, kCardBackToStock);
    card->setPosition(stockSlotPosition(0));
    const auto& stock = model_.stock;
    for (size_t j = 1; j < stock.size(); ++j) {
        NodeCard* other = nodeOf(stock[j]);
        if (other == nullptr) continue;
        other->stopAllActions();
        tablemotion::moveTo(other, 19.0f / 60.0f, stockSlotPosition(static_cast<int>(j)));
    }
    runAfter(19.0f / 60.0f, [this, card] {
        card->setPosition(stockSlotPosition(0));
        cardops::showPose(card, kShowFaceDown);
        const auto& pile = model_.stock;
        card->setLocalZOrder(static_cast<int>(pile.size()) + 60);
        for (size_t j = 0; j < pile.size(); ++j) {
            NodeCard* other = nodeOf(pile[j]);
            other->setPosition(stockSlotPosition(static_cast<int>(j)));
            other->setLocalZOrder(stockSlotZOrder(static_cast<int>(j)));
        }
    });
}

void LayerCardTable::checkTableCleared() {
    if (!model_.isCleared() || levelOver_) return;
    auto next = [this] {
        if (!model_.isCleared() || levelOver_) return;
        if (model_.deskIndex + 1 >= LevelData::get().getTableCount()) {
            playEffect(sfx::browser_accessiblequickly_cli_thanksgiving);
            playWinCascade();
            return;
        }
        model_.deskIndex += 1;
        dealTable();
    };
    if (model_.keysLeft >= 1) runAfter(2.0f, next);
    else next();
}

void LayerCardTable::playWinCascade() {
    LevelSession::get().isForbid = 1;
    levelOver_ = true;
    levelWon_ = true;
    // A quit popup opened while the last card flew must not quit the won level.
    if (hud) closeQuitFlow(hud);
    const auto& stock = model_.stock;
    LevelSession::get().leftCardsCount = static_cast<int>(stock.size());
    if (stock.empty()) {
        checkShowPiggyBank();
        return;
    }
    warmUpWinTexts();
    // The last step ends the cascade 0.5 s after it starts.
    prepareWinLayer(0.3f * static_cast<float>(stock.size() - 1) + 0.8f);
    for (size_t i = 0; i < stock.size(); ++i) {
        NodeCard* card = nodeOf(stock[i]);
        if (card == nullptr) continue;
        card->stopAllActions();
        card->setRotation(0.0f);
        card->setScale(1.0f);
        card->setPosition(stockSlotPosition(static_cast<int>(i)));
        runAfter(0.3f * static_cast<float>(i) + 0.3f, [this, i] { cascadeStep(i); });
    }
}

void LayerCardTable::warmUpWinTexts() {
    std::vector<ui::ScreenText> texts;
    if (const auto& before = levelWonHooks().beforeWinLayerTexts) before(texts);
    LayerWin::addScreenTexts(texts);
    ui::warmUpTexts(this, std::move(texts));
    LayerWin::preloadPictures();
}

void LayerCardTable::prepareWinLayer(float cascadeSeconds) {
    // Once the warm-up has read the layer's layouts and loaded its texts (a frame after its last,
    // which had work of its own), or in time for a short cascade.
    constexpr float kBuildAfterSeconds = 0.9f, kTextsAheadSeconds = 0.2f;
    // A text's first texture takes 20 to 200 microseconds.
    static constexpr std::chrono::microseconds kTextsBudget{100};
    const float latest = cascadeSeconds - kTextsAheadSeconds, first = std::min(kBuildAfterSeconds, latest);
    const std::string waitKey = "prepare_win_wait", key = "prepare_win";
    // Scheduled now, so the frames that wait make nothing.
    schedule(
            [this, waitKey, key, first, latest, elapsed = 0.0f, doneBefore = false](float dt) mutable {
                elapsed += dt;
                if (elapsed < first) return;
                const bool done = !ui::isWarmingUp(this);
                if (!(done && doneBefore) && elapsed < latest) {
                    doneBefore = done;
                    return;
                }
                unschedule(waitKey);
                if (getParent() == nullptr || getParent()->getChildByName(LayerWin::nodeName()) != nullptr) return;
                preparedWin_.reset(LayerWin::create());
                // With nothing drawn, no text is ever rendered.
                if (!preparedWin_ || engine::Director::getInstance()->getRenderer() == nullptr) return;
                schedule(
                    [this, key](float) {
                        auto* win = static_cast<LayerWin*>(preparedWin_.get());
                        if (win == nullptr || win->isRunning() || win->renderTextsAhead(kTextsBudget)) unschedule(key);
                    },
                    0.0f, key);
            },
            0.0f, waitKey);
}

void LayerCardTable::cascadeStep(size_t index) {
    if (index >= model_.stock.size()) return;
    NodeCard* card = nodeOf(model_.stock[index]);
    if (card == nullptr) return;
    // A stock card shows its face as it turns, so it needs the number a draw would have given it.
    if (card->cardData.num < 0 && card->state()->isPlainSuit())
        card->setNumberAndSuit(model_.getFieldNum(false), engine::rand() % 4);
    playEffect(sfx::browser_accessiblequickly_two_evidence);
    cardops::playAnimation(card, kCardCascadeTurn);
    tablemotion::moveBy(card, 0.5f, {0.0f, 39.0f});
    const bool last = index + 1 == model_.stock.size();
    runAfter(0.5f, [this, card, last] {
        ItemStarProgress::addScore(LevelData::get().bottomCardScoreAt(model_.combo));
        showCardCoins(card, LevelData::get().bottomCardRewardCoins);
        if (last) {
            playEffect(sfx::browser_accessiblequickly_add_digital);
            checkShowPiggyBank();
        }
    });
}

void LayerCardTable::checkShowPiggyBank() {
    winReached = true;
    // Nothing is played any more: the card pool may use the frames of what opens now.
    CardPool::get().idleFrom(this);
    // The piggy bank's collect popup opens the won layer itself when it runs.
    const auto& before = levelWonHooks().beforeWinLayer;
    if (before && getParent() != nullptr && before(getParent(), [this] { showWinLayer(); })) return;
    showWinLayer();
}

void LayerCardTable::showWinLayer() {
    engine::Node* parent = getParent();
    if (parent == nullptr || parent->getChildByName(LayerWin::nodeName()) != nullptr) return;
    openOverTable(this, [this]() -> engine::Node* {
        engine::Node* at = getParent();
        if (at == nullptr || at->getChildByName(LayerWin::nodeName()) != nullptr) return nullptr;
        engine::RefPtr<engine::Node> kept = preparedWin_;
        preparedWin_.reset();
        auto* win = kept ? static_cast<LayerWin*>(kept.get()) : LayerWin::create();
        if (win == nullptr) return nullptr;
        win->cardTable = this;
        at->addChild(win, 3, LayerWin::nodeName());
        return win;
    });
}

}  // namespace peaks::cardgame
