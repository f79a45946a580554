#include "cardgame/layers/LayerGameUI.h"

#include "cardgame/LevelData.h"
#include "cardgame/layers/ItemStarProgress.h"
#include "engine/base/NotificationCenter.h"

LayerGameUI* LayerGameUI::create(LayerCardTable* table) { return engine::createWithInit<LayerGameUI>(table); }

bool LayerGameUI::init(LayerCardTable* cardTable) {
    if (!Layer::init()) return false;
    currentLevel = LevelData::level();
    table = cardTable;
    ItemStarProgress::resetForLevel();
    return true;
}

LayerGameUI::~LayerGameUI() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void LayerGameUI::reset() { ItemStarProgress::resetForLevel(); }
