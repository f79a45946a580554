#include "cardgame/layers/ItemQuitGame.h"

#include "cardgame/layers/QuitFlow.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

ItemQuitGame* ItemQuitGame::create(engine::Node* hud) { return engine::createWithInit<ItemQuitGame>(hud); }

bool ItemQuitGame::init(engine::Node* hud) {
    if (!ui::Screen::init() || !loadLayout(pool::quit_b_csb)) return false;
    hud_ = hud;
    button = onButton({pool::button}, [this] { openQuitFlow(hud_); });
    return true;
}

}  // namespace peaks::cardgame
