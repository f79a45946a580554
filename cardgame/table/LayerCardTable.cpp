// The card table's start and restart, its card nodes and the per-frame work.
#include "cardgame/table/LayerCardTable.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cardgame/LevelData.h"
#include "cardgame/LevelSession.h"
#include "cardgame/cards/CardPool.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/NodeCardCounter.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/levelstart/LayerPlayLevel.h"
#include "cardgame/quest/LevelQuest.h"
#include "cardgame/table/CardFactory.h"
#include "core/GameClock.h"
#include "core/JniBridge.h"
#include "core/LevelProgress.h"
#include "core/Notices.h"
#include "core/ui/Delay.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "names/NoticeNames.h"

namespace peaks::cardgame {

LayerCardTable* LayerCardTable::instance_ = nullptr;

LayerCardTable* LayerCardTable::getInstance() { return instance_; }

bool LayerCardTable::init() {
    if (!Layer::init()) return false;
    instance_ = this;
    model_.currentLevel = peaks::currentLevel();
    LevelData::get().loadLevel(model_.currentLevel);
    measureSpread();
    model_.clearPiles();
    model_.suitHelp.wantedSuitOf = [this](const TableCard& card) {
        const auto* bottle = dynamic_cast<const NodeCardBottle*>(nodeOf(&card));
        return bottle != nullptr ? bottle->wantedSuit : -1;
    };
    model_.suitHelp.questSuit = [] {
        return LevelQuest::state().longTimeReEnterIndex < 2 ? LevelQuest::type() : -1;
    };
    // Made with the scene: the deal's end reads the pre-level choices in a frame.
    LayerPlayLevel::choices();
    steps_ = engine::Node::create();
    addChild(steps_);
    startLevel();
    // The next table will most likely want the same cards.
    CardPool::get().expectLike(this);
    countLevelPlay();
    scheduleUpdate();
    observeNotice(this, notice::restart_game, [this] { onRestartGame(); });
    if (isAfterLevel7()) sendPlatformMessage(host::kMsgCardTableSetUp);
    return true;
}

LayerCardTable::~LayerCardTable() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    if (CardPool* pool = CardPool::existing()) pool->giveBack(this);
    if (instance_ == this) instance_ = nullptr;
}

NodeCard* LayerCardTable::nodeOf(const TableCard* card) const {
    const auto it = nodes_.find(card);
    return it == nodes_.end() ? nullptr : it->second;
}

void LayerCardTable::show(NodeCard* card, int z) {
    nodes_[card->state().get()] = card;
    addChild(card, z);
}

void LayerCardTable::removeNodes(const std::vector<TableModel::Card>& pile) {
    for (const auto& card : pile) {
        if (NodeCard* node = nodeOf(card)) {
            node->removeFromParent();
            // Gone for good (a restart or a new desk deals new cards): the pool may have it back.
            CardPool::get().giveBackCard(node);
        }
        nodes_.erase(card.get());
    }
}

void LayerCardTable::onRestartGame() {
    // A step of the try before must not reach the cards of the new deal (or the freed old ones).
    steps_->removeAllChildren();
    pendingSteps_ = 0;
    // Cards that were leaving the table took their removal with those steps.
    std::vector<engine::Node*> leaving;
    for (engine::Node* child : getChildren()) {
        auto* card = dynamic_cast<NodeCard*>(child);
        if (card != nullptr && nodeOf(card->state().get()) != card) leaving.push_back(card);
    }
    for (engine::Node* card : leaving) card->removeFromParent();
    startLevel();
    countLevelPlay();
    if (hud) hud->reset();
    hideIdleHint();
}

void LayerCardTable::startLevel() {
    LevelSession::get().isForbid = 1;
    levelOver_ = false;
    levelWon_ = false;
    clearCheckDue_ = false;
    dropWinLayerAhead();
    endShake();
    LevelSession::get().streakCoinsCount = 0;
    LevelSession::get().hasPlayed = 0;
    LevelSession::get().startTime = getNowSecs();
    model_.resetCounters();
    removeNodes(model_.stock);
    removeNodes(model_.waste());
    model_.clearStockAndWaste();
    dealTable();
    placeEventTickets();
    addStockCards(LevelData::get().bottomNum, 0.5f);
    prepareStockSpares();
}

NodeCard* LayerCardTable::createCard(const CardData& data) { return dealCardNode(data, this); }

void LayerCardTable::attachHud(LayerGameUI* ui) {
    hud = ui;
    if (hud) hud->showKeysLeft(model_.keysLeft);
}

void LayerCardTable::update(float dt) {
    const float idle = model_.idleTime;
    model_.tick(dt);
    // The idle clock wrapped: five seconds without a move.
    if (model_.idleTime < idle) showIdleHint();
    if (shake_.isActive()) setPosition(shake_.step(getPosition(), dt));
    // Only where frames are drawn: a headless run feels no frame, and would build it for lost
    // levels too.
    if (winAhead_ == WinAhead::None && !levelOver_ && pendingSteps_ == 0 && !LevelSession::get().isForbid &&
        engine::Director::getInstance()->getRenderer() != nullptr && isWinNear())
        prepareWinLayer();
    if (clearCheckDue_ && pendingSteps_ == 0) {
        clearCheckDue_ = false;
        checkTableCleared();
    }
}

void LayerCardTable::noteTableChanged() {
    LevelSession::get().tableLeft = static_cast<int>(model_.table.size());
    if (model_.isCleared() && !levelOver_) clearCheckDue_ = true;
}

void LayerCardTable::releaseInput() { LevelSession::get().isForbid = levelOver_ ? 1 : 0; }

engine::Vec2 LayerCardTable::stockSlotPosition(int index) {
    return {-64.0f - 10.0f * static_cast<float>(std::min(index, 14)), -247.0f};
}

int LayerCardTable::stockSlotZOrder(int index) const {
    return static_cast<int>(model_.stock.size()) - index + 60;
}

void LayerCardTable::runAfter(float delay, engine::InlineFunction<void()> fn) {
    ++pendingSteps_;
    ui::afterDelay(steps_, delay, [this, fn = std::move(fn)] {
        --pendingSteps_;
        fn();
    });
}

}  // namespace peaks::cardgame
