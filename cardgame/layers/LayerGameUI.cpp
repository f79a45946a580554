#include "cardgame/layers/LayerGameUI.h"

#include "cardgame/LevelData.h"
#include "cardgame/layers/HudHooks.h"
#include "cardgame/layers/ItemCardStreaks.h"
#include "cardgame/layers/ItemGameAdd5.h"
#include "cardgame/layers/ItemGameUndo.h"
#include "cardgame/layers/ItemGameWild.h"
#include "cardgame/layers/ItemQuitGame.h"
#include "cardgame/layers/ItemStarProgress.h"
#include "cardgame/layers/NodeGameKeys.h"
#include "core/ItemCoinsCount.h"
#include "core/LevelProgress.h"
#include "core/Notices.h"
#include "core/ui/LoadedLayout.h"
#include "engine/base/NotificationCenter.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

namespace {
// On the tray's right, clear of the stock and the waste; quit in the top-left corner.
const engine::Vec2 kAdd5At{1030, 90};
const engine::Vec2 kUndoAt{1150, 90};
const engine::Vec2 kQuitAt{56, 664};
const engine::Vec2 kWildAt{910, 90};
// The top row: coins beside quit, the star bar in the middle above the cards, the keys at the right.
const engine::Vec2 kCoinsAt{215, 664};
const engine::Vec2 kStarBarAt{511, 676};
const engine::Vec2 kKeysAt{1000, 664};
// The streak bar on the tray's left, clear of the stock.
const engine::Vec2 kStreakAt{8, 85};
// The first levels teach the plain game: no streak bar.
constexpr int kLastLevelWithoutStreaks = 2;
}  // namespace

LayerGameUI* LayerGameUI::create(LayerCardTable* table) { return engine::createWithInit<LayerGameUI>(table); }

bool LayerGameUI::init(LayerCardTable* cardTable) {
    if (!Layer::init()) return false;
    currentLevel = peaks::currentLevel();
    table = cardTable;
    if (ui::LoadedLayout counter = ui::loadLayout(pool::coin_counter_csb)) {
        counter.node->setPosition(kCoinsAt);
        addChild(counter.node);
        coinsCount = engine::createWithInit<ItemCoinsCount>();
        if (coinsCount != nullptr) coinsCount->bindIconNode(counter.node, this);
    }
    keysCounter = NodeGameKeys::create();
    starBar = ItemStarProgress::create();
    undoButton = ItemGameUndo::create(table);
    add5Button = ItemGameAdd5::create(table);
    quitButton = ItemQuitGame::create(this, table);
    streakBar = ItemCardStreaks::create(table);
    if (keysCounter == nullptr || starBar == nullptr || undoButton == nullptr || add5Button == nullptr ||
        quitButton == nullptr || streakBar == nullptr)
        return false;
    keysCounter->setPosition(kKeysAt);
    starBar->setPosition(kStarBarAt);
    undoButton->setPosition(kUndoAt);
    add5Button->setPosition(kAdd5At);
    quitButton->setPosition(kQuitAt);
    streakBar->setPosition(kStreakAt);
    addChild(keysCounter);
    addChild(starBar);
    addChild(undoButton);
    addChild(add5Button);
    addChild(quitButton);
    wildButton = ItemGameWild::create(table);
    if (wildButton == nullptr) return false;
    wildButton->setPosition(kWildAt);
    addChild(wildButton);
    addChild(streakBar);
    if (currentLevel <= kLastLevelWithoutStreaks) streakBar->setVisible(false);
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
    streakBar->resetForTry();
    starBar->resetForLevel();
    for (const auto& clear : hudHooks().onReset) clear();
}

void LayerGameUI::showKeysLeft(int keysLeft) {
    keysCounter->showKeys(keysLeft > 0);
    keysCounter->setKeyCount(keysLeft);
}

}  // namespace peaks::cardgame
