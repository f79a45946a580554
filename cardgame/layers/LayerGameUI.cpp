#include "cardgame/layers/LayerGameUI.h"

#include "cardgame/LevelData.h"
#include "cardgame/layers/ItemStarProgress.h"
#include "core/LevelProgress.h"
#include "engine/base/NotificationCenter.h"

namespace peaks::cardgame {

LayerGameUI* LayerGameUI::create(LayerCardTable* table) { return engine::createWithInit<LayerGameUI>(table); }

bool LayerGameUI::init(LayerCardTable* cardTable) {
    if (!Layer::init()) return false;
    currentLevel = peaks::currentLevel();
    table = cardTable;
    ItemStarProgress::resetForLevel();
    return true;
}

LayerGameUI::~LayerGameUI() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void LayerGameUI::reset() { ItemStarProgress::resetForLevel(); }

}  // namespace peaks::cardgame
