#include "cardgame/layers/LayerGameUI.h"

#include "cardgame/LevelData.h"
#include "cardgame/layers/HudHooks.h"
#include "cardgame/layers/ItemGameAdd5.h"
#include "cardgame/layers/ItemGameUndo.h"
#include "cardgame/layers/ItemGameWild.h"
#include "cardgame/layers/ItemQuitGame.h"
#include "cardgame/layers/ItemStarProgress.h"
#include "core/LevelProgress.h"
#include "core/Notices.h"
#include "engine/base/NotificationCenter.h"
#include "names/NoticeNames.h"

namespace peaks::cardgame {

namespace {
// On the tray's right, clear of the stock and the waste; quit in the top-left corner.
const engine::Vec2 kAdd5At{1030, 90};
const engine::Vec2 kUndoAt{1150, 90};
const engine::Vec2 kQuitAt{56, 664};
const engine::Vec2 kWildAt{910, 90};
}  // namespace

LayerGameUI* LayerGameUI::create(LayerCardTable* table) { return engine::createWithInit<LayerGameUI>(table); }

bool LayerGameUI::init(LayerCardTable* cardTable) {
    if (!Layer::init()) return false;
    currentLevel = peaks::currentLevel();
    table = cardTable;
    ItemStarProgress::resetForLevel();
    undoButton = ItemGameUndo::create(table);
    add5Button = ItemGameAdd5::create(table);
    quitButton = ItemQuitGame::create(this, table);
    if (undoButton == nullptr || add5Button == nullptr || quitButton == nullptr) return false;
    undoButton->setPosition(kUndoAt);
    add5Button->setPosition(kAdd5At);
    quitButton->setPosition(kQuitAt);
    addChild(undoButton);
    addChild(add5Button);
    addChild(quitButton);
    wildButton = ItemGameWild::create(table);
    if (wildButton == nullptr) return false;
    wildButton->setPosition(kWildAt);
    addChild(wildButton);
    observeNotice(this, notice::update_language, [this] {
        undoButton->refreshView();
        add5Button->refreshView();
        wildButton->refreshView();
        quitButton->refreshView();
    });
    for (const auto& setUp : hudHooks().onSetUp) setUp(*this);
    return true;
}

LayerGameUI::~LayerGameUI() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void LayerGameUI::reset() {
    ItemStarProgress::resetForLevel();
    for (const auto& clear : hudHooks().onReset) clear();
}

}  // namespace peaks::cardgame
