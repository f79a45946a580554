#include "cardgame/layers/LayerGameUI.h"

#include <initializer_list>
#include <iterator>

#include "cardgame/LevelData.h"
#include "cardgame/LevelSession.h"
#include "cardgame/layers/HudHooks.h"
#include "cardgame/layers/ItemCardStreaks.h"
#include "cardgame/layers/ItemGameAdd5.h"
#include "cardgame/layers/ItemGameUndo.h"
#include "cardgame/layers/ItemGameWild.h"
#include "cardgame/layers/ItemQuitGame.h"
#include "cardgame/layers/ItemStarProgress.h"
#include "cardgame/layers/NodeGameKeys.h"
#include "cardgame/layers/QuitFlow.h"
#include "cardgame/layers/TablePopups.h"
#include "core/ItemCoinsCount.h"
#include "core/LevelProgress.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/Utils.h"
#include "core/settings/LayerSetting.h"
#include "core/ui/LoadedLayout.h"
#include "core/ui/Screen.h"
#include "engine/base/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

namespace {
// On the tray's right, clear of the stock and the waste; quit in the top-left corner.
const engine::Vec2 kAdd5At{1030, 90};
const engine::Vec2 kUndoAt{1150, 90};
const engine::Vec2 kQuitAt{56, 664};
const engine::Vec2 kWildAt{910, 90};
// The top row: coins beside quit, the star bar in the middle above the cards, the keys at the right.
const engine::Vec2 kCoinsAt{250, 664};
const engine::Vec2 kStarBarAt{511, 676};
const engine::Vec2 kKeysAt{1000, 664};
const engine::Vec2 kSettingsAt{1220, 664};
// The event ticket counters stack down the right edge, under the settings.
constexpr float kTicketsX = 1220.0f, kTicketsTopY = 575.0f, kTicketsStep = 75.0f;
constexpr PoolSlot kTicketPlaceNames[] = {pool::node_2046x, pool::node_2047x, pool::node_2048x, pool::node_2049x,
                                          pool::set_up_placeholder};
static_assert(std::size(kTicketPlaceNames) == LayerGameUI::kTicketCounters);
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
    // Layouts of their own shift right on wide screens like the widgets' screens do.
    const engine::Vec2 wide(isWideScreen() ? ui::Screen::kWideShift : 0.0f, 0.0f);
    if (ui::LoadedLayout counter = ui::loadLayout(pool::coin_counter_csb)) {
        counter.node->setPosition(kCoinsAt + wide);
        addChild(counter.node);
        coinsCount = engine::createWithInit<ItemCoinsCount>();
        if (coinsCount != nullptr) coinsCount->bindIconNode(counter.node, this);
        coinsButton = ui::Screen::child<engine::ui::Widget>(counter.node, {pool::widget_button});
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
    if (ui::LoadedLayout settings = ui::loadLayout(pool::settings_csb)) {
        settings.node->setPosition(kSettingsAt + wide);
        addChild(settings.node);
        settingsButton = ui::Screen::child<engine::ui::Button>(settings.node, {pool::settings_button});
        bindSettingsButton();
    }
    observeNotice(this, notice::update_language, [this] {
        undoButton->refreshView();
        add5Button->refreshView();
        wildButton->refreshView();
        quitButton->refreshView();
    });
    for (const auto& setUp : hudHooks().onSetUp) setUp(*this);
    updateRightPlusPositon();
    scheduleUpdate();
    return true;
}

void LayerGameUI::bindSettingsButton() {
    if (settingsButton == nullptr) return;
    // The settings' quit asks for the quit popups of the level.
    LayerSetting::state().openQuitLevel = [](engine::Node* parent) { openQuitPopup(parent); };
    settingsButton->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::ENDED || getChildByName("LayerSetting") != nullptr) return;
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        LayerSetting::state().type = LayerSetting::kLevel;
        openOverTable(this, [this]() -> engine::Node* {
            if (getChildByName("LayerSetting") != nullptr) return nullptr;
            auto* panel = LayerSetting::create();
            if (panel != nullptr) addChild(panel, 0, "LayerSetting");
            return panel;
        });
    });
}

void LayerGameUI::update(float) {
    // While the table is locked the buttons take no touch at all, not even their press.
    const bool open = !LevelSession::get().isForbid;
    for (engine::ui::Button* button : {settingsButton, wildButton->button})
        if (button != nullptr) button->setTouchEnabled(open);
    // Nor does a button on its way out.
    for (HudButton* item : std::initializer_list<HudButton*>{undoButton, add5Button, quitButton})
        if (item->button != nullptr) item->button->setTouchEnabled(open && item->isShown());
    // No coin store over the deal, a booster or the win cascade.
    if (coinsButton != nullptr) coinsButton->setTouchEnabled(open);
}

LayerGameUI::~LayerGameUI() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void LayerGameUI::reset() {
    streakBar->resetForTry();
    starBar->resetForLevel();
    for (const auto& clear : hudHooks().onReset) clear();
}

engine::Node* LayerGameUI::ticketPlace(TicketCounter counter) {
    if (counter < 0 || counter >= kTicketCounters) return nullptr;
    engine::Node*& place = ticketPlaces_[static_cast<size_t>(counter)];
    if (place == nullptr) {
        place = engine::Node::create();
        addChild(place, 0, getPoolString(kTicketPlaceNames[counter]));
    }
    return place;
}

void LayerGameUI::updateRightPlusPositon() {
    const float wide = isWideScreen() ? ui::Screen::kWideShift : 0.0f;
    int k = 0;
    for (engine::Node* place : ticketPlaces_) {
        if (place == nullptr || !place->isVisible()) continue;
        place->setPosition(kTicketsX + wide, kTicketsTopY - kTicketsStep * static_cast<float>(k));
        ++k;
    }
}

void LayerGameUI::showKeysLeft(int keysLeft) {
    keysCounter->showKeys(keysLeft > 0);
    keysCounter->setKeyCount(keysLeft);
}

}  // namespace peaks::cardgame
