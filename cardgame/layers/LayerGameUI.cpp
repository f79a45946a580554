#include "cardgame/layers/LayerGameUI.h"

#include "cardgame/LevelData.h"
#include "cardgame/layers/ItemGameUndo.h"
#include "cardgame/layers/ItemQuitGame.h"
#include "cardgame/layers/ItemStarProgress.h"
#include "core/LevelProgress.h"
#include "engine/base/NotificationCenter.h"

namespace peaks::cardgame {

namespace {
// On the tray's right, clear of the stock and the waste; quit in the top-left corner.
const engine::Vec2 kUndoAt{1150, 90};
const engine::Vec2 kQuitAt{56, 664};
}  // namespace

LayerGameUI* LayerGameUI::create(LayerCardTable* table) { return engine::createWithInit<LayerGameUI>(table); }

bool LayerGameUI::init(LayerCardTable* cardTable) {
    if (!Layer::init()) return false;
    currentLevel = peaks::currentLevel();
    table = cardTable;
    ItemStarProgress::resetForLevel();
    undoButton = ItemGameUndo::create(table);
    quitButton = ItemQuitGame::create(this);
    if (undoButton == nullptr || quitButton == nullptr) return false;
    undoButton->setPosition(kUndoAt);
    quitButton->setPosition(kQuitAt);
    addChild(undoButton);
    addChild(quitButton);
    return true;
}

LayerGameUI::~LayerGameUI() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void LayerGameUI::reset() { ItemStarProgress::resetForLevel(); }

}  // namespace peaks::cardgame
