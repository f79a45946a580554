// State of the card table, its start and restart, the card factory and the per-frame work.
#include "cardgame/table/LayerCardTable.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>

#include "cardgame/LevelData.h"
#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/NodeCardNormal.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/table/CardFactory.h"
#include "cardgame/table/CardOps.h"
#include "core/GameClock.h"
#include "core/JniBridge.h"
#include "core/LevelProgress.h"
#include "core/Notices.h"
#include "core/ui/Delay.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/RandomSource.h"
#include "names/NoticeNames.h"

namespace peaks::cardgame {

LayerCardTable* LayerCardTable::instance_ = nullptr;

LayerCardTable* LayerCardTable::getInstance() { return instance_; }

bool LayerCardTable::init() {
    if (!Layer::init()) return false;
    instance_ = this;
    currentLevel = peaks::currentLevel();
    LevelData::get().loadLevel(currentLevel);
    clearPiles();
    startLevel();
    countLevelPlay();
    scheduleUpdate();
    observeNotice(this, notice::restart_game, [this] { onRestartGame(); });
    if (isAfterLevel7()) sendPlatformMessage(host::kMsgCardTableSetUp);
    return true;
}

LayerCardTable::~LayerCardTable() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    if (instance_ == this) instance_ = nullptr;
}

void LayerCardTable::clearPiles() {
    stockCards.clear();
    wasteCards.clear();
    tableCards.clear();
    playableCards.clear();
}

void LayerCardTable::onRestartGame() {
    startLevel();
    countLevelPlay();
    if (hud) hud->reset();
}

void LayerCardTable::startLevel() {
    LevelSession::get().isForbid = 1;
    idleTime = 0.0f;
    LevelSession::get().streakCoinsCount = 0;
    LevelSession::get().hasPlayed = 0;
    LevelSession::get().startTime = getNowSecs();
    combo = 0;
    tableMoves = 0;
    deskIndex = 0;
    for (NodeCard* card : stockCards) card->removeFromParent();
    for (NodeCard* card : wasteCards) card->removeFromParent();
    stockCards.clear();
    wasteCards.clear();
    dealTable();
    addStockCards(LevelData::get().bottomNum, 0.5f);
}

NodeCard* LayerCardTable::createCard(const CardData& data) { return makeCardNode(data); }

void LayerCardTable::attachHud(LayerGameUI* ui) {
    hud = ui;
}

void LayerCardTable::update(float dt) {
    idleTime += dt;
    if (idleTime > 5.0f) idleTime = 0.0f;
    const int phase = static_cast<int>(idleTime * 20.0f) % 4;
    if ((phase == 0 || phase == 1) && randomPool.size() < 100) {
        engine::RandomSource::get().reseed(static_cast<unsigned>(std::clock()));
        const int v = engine::rand();
        const size_t k = randomPool.empty() ? 0 : static_cast<size_t>(engine::rand()) % randomPool.size();
        randomPool.insert(randomPool.begin() + static_cast<long>(k), v);
    }
}

NodeCard* LayerCardTable::findUncoveredBombCard() const {
    for (NodeCard* card : tableCards) {
        if (cardops::isUncovered(card) && cardops::data(card).bomb > 0) return card;
    }
    return nullptr;
}

engine::Vec2 LayerCardTable::stockSlotPosition(int index) {
    return {-64.0f - 10.0f * static_cast<float>(std::min(index, 14)), -247.0f};
}

int LayerCardTable::stockSlotZOrder(int index) const { return static_cast<int>(stockCards.size()) - index + 60; }

void LayerCardTable::runAfter(float delay, std::function<void()> fn) {
    ++pendingSteps_;
    ui::afterDelay(this, delay, [this, fn = std::move(fn)] {
        --pendingSteps_;
        fn();
    });
}

}  // namespace peaks::cardgame
