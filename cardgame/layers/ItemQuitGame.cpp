/*
 * Shows the quit button under the same per-frame test as the +5 button and hands a tap to
 * openQuitFlow() with the HUD node it was created with.
 */
#include "cardgame/layers/ItemQuitGame.h"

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
    // The lambda reads hud_ when the tap comes, so filling the field after initButton() is early
    // enough.
    if (!initButton(pool::quit_b_csb, kShownFrame, [this] { openQuitFlow(hud_); })) return false;
    hud_ = hud;
    table_ = table;
    scheduleUpdate();
    return true;
}

void ItemQuitGame::refreshView() {
    if (label != nullptr) setLabelText(label, kQuitRow);
}

void ItemQuitGame::update(float) {
    if (table_ != nullptr) showWhen(outOfCardsButtonsShown(*table_));
}

}  // namespace peaks::cardgame
