// Undo of table and stock moves, the end of a desk, the win cascade and the way to the won layer.
#include <algorithm>
#include <chrono>

#include "cardgame/LevelData.h"
#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/ItemCardStreaks.h"
#include "cardgame/layers/ItemStarProgress.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/layers/LayerGuide.h"
#include "cardgame/layers/LayerWin.h"
#include "engine/director/Director.h"
#include "cardgame/layers/QuitFlow.h"
#include "cardgame/layers/TablePopups.h"
#include "cardgame/table/CardOps.h"
#include "cardgame/table/LayerCardTable.h"
#include "cardgame/cards/CardPool.h"
#include "cardgame/table/TableMotion.h"
#include "core/ItemCoinsCount.h"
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
    prepareWinLayer();
    if (stock.empty()) {
        checkShowPiggyBank();
        return;
    }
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
    // A frame of its own: each sheet's read starts there.
    ui::warmUpSteps(this, {[] { LayerWin::preloadPictures(); }});
}

namespace {
constexpr const char* kWinAheadKey = "prepare_win";
constexpr const char* kWinHoldKey = "hold_win";
// With this many cards or fewer left on the last desk the win is a few plays away: a quick
// player's few seconds, about what loading, building and rendering the layer take with four
// events running.
constexpr size_t kNearWinCards = 8;
}  // namespace

bool LayerCardTable::isWinNear() {
    return model_.table.size() <= kNearWinCards && model_.deskIndex + 1 >= LevelData::get().getTableCount();
}

void LayerCardTable::dropWinLayerAhead() {
    unschedule(kWinAheadKey);
    unschedule(kWinHoldKey);
    preparedWin_.reset();
    winAhead_ = WinAhead::None;
    winShowHeld_ = winHoldOver_ = counterWarmed_ = false;
}

void LayerCardTable::prepareWinLayer() {
    if (winAhead_ != WinAhead::None) return;
    winAhead_ = WinAhead::Warming;
    winWarmedBefore_ = false;
    warmUpWinTexts();
    schedule([this](float) { stepWinLayerAhead(); }, 0.0f, kWinAheadKey);
}

void LayerCardTable::stepWinLayerAhead() {
    // A text's first texture takes 20 to 200 microseconds. A player waiting on a still table
    // for the layer has more of the frame to give.
    static constexpr std::chrono::microseconds kTextsBudget{100}, kHeldTextsBudget{400};
    auto finish = [this] {
        winAhead_ = WinAhead::Ready;
        readyFrame_ = engine::Director::getInstance()->getTotalFrames();
        unschedule(kWinAheadKey);
    };
    if (winAhead_ == WinAhead::Warming) {
        // Once the warm-up has read the layer's layouts and loaded its texts (a frame after its
        // last, which had work of its own); at once when the win has come.
        const bool done = !ui::isWarmingUp(this);
        if (!(done && winWarmedBefore_) && !winReached) {
            winWarmedBefore_ = done;
            return;
        }
        if (levelOver_ && !levelWon_) {
            finish();
            return;
        }
        if (getParent() != nullptr && getParent()->getChildByName(LayerWin::nodeName()) == nullptr)
            preparedWin_.reset(LayerWin::create());
        // With nothing drawn, no text is ever rendered.
        if (!preparedWin_ || engine::Director::getInstance()->getRenderer() == nullptr) {
            finish();
            return;
        }
        winAhead_ = WinAhead::Rendering;
        return;
    }
    if (!counterWarmed_) {
        // The entry pays the level's coins into the HUD's counter: a frame of its own.
        counterWarmed_ = true;
        if (hud != nullptr && hud->coinsCount != nullptr) hud->coinsCount->glyphsStep()();
        return;
    }
    auto* win = static_cast<LayerWin*>(preparedWin_.get());
    if (win == nullptr || win->isRunning() || win->renderTextsAhead(winShowHeld_ ? kHeldTextsBudget : kTextsBudget)) finish();
}

bool LayerCardTable::holdWinLayer() {
    if (winHoldOver_ || (winAhead_ != WinAhead::Warming && winAhead_ != WinAhead::Rendering) ||
        engine::Director::getInstance()->getRenderer() == nullptr)
        return false;
    if (!winShowHeld_) {
        winShowHeld_ = true;
        // Shown on the frame after the one that made it ready, which had work of its own, once
        // the warm-ups of its texts and of the guide's have ended too (on a busy machine they may
        // still load glyphs).
        // The wait is short: the win builds the layer at once, and each frame renders a text and
        // runs a warm-up piece at least.
        schedule(
            [this](float) {
                if (winAhead_ != WinAhead::Ready || engine::Director::getInstance()->getTotalFrames() <= readyFrame_ ||
                    ui::isWarmingUp(this) || ui::isWarmingUp(guide))
                    return;
                winHoldOver_ = true;
                unschedule(kWinHoldKey);
                showWinLayer();
            },
            0.0f, kWinHoldKey);
    }
    return true;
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
    // Built ahead before the last plays, it shows the counts as they stood then.
    auto* win = static_cast<LayerWin*>(preparedWin_.get());
    if (win != nullptr && winAhead_ != WinAhead::Warming && engine::Director::getInstance()->getRenderer() != nullptr) {
        win->recountAhead();
        if (winAhead_ == WinAhead::Ready) schedule([this](float) { stepWinLayerAhead(); }, 0.0f, kWinAheadKey);
        winAhead_ = WinAhead::Rendering;
    }
    // Nothing is played any more: the card pool may use the frames of what opens now.
    CardPool::get().idleFrom(this);
    // The piggy bank's collect popup opens the won layer itself when it runs.
    const auto& before = levelWonHooks().beforeWinLayer;
    if (before && getParent() != nullptr && before(getParent(), [this] { showWinLayer(); })) return;
    showWinLayer();
}

void LayerCardTable::showWinLayer() {
    engine::Node* parent = getParent();
    if (parent == nullptr || parent->getChildByName(LayerWin::nodeName()) != nullptr || holdWinLayer()) return;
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
