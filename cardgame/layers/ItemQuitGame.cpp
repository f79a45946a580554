#include "cardgame/layers/ItemQuitGame.h"

#include "cardgame/layers/HudButtonShow.h"
#include "cardgame/layers/ItemGameAdd5.h"
#include "cardgame/layers/QuitFlow.h"
#include "core/LabelText.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

namespace {
constexpr int kQuitRow = 16;
constexpr int kShownFrame = 30;
}  // namespace

ItemQuitGame* ItemQuitGame::create(engine::Node* hud, LayerCardTable* table) {
    return engine::createWithInit<ItemQuitGame>(hud, table);
}

bool ItemQuitGame::init(engine::Node* hud, LayerCardTable* table) {
    if (!ui::Screen::init() || !loadLayout(pool::quit_b_csb)) return false;
    hud_ = hud;
    table_ = table;
    button = onButton({pool::button}, [this] { openQuitFlow(hud_); });
    label = textChild(button);
    layout_.pause(kShownFrame);
    setVisible(false);
    scheduleUpdate();
    return true;
}

void ItemQuitGame::refreshView() {
    if (label != nullptr) setLabelText(label, kQuitRow);
}

void ItemQuitGame::update(float) {
    if (table_ != nullptr) showHudButton(*this, outOfCardsButtonsShown(*table_), kShownFrame);
}

}  // namespace peaks::cardgame
