#include "cardgame/layers/HudButton.h"

#include <utility>

#include "cardgame/LevelSession.h"
#include "cardgame/table/LayerCardTable.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

bool isLevelInPlay(const LayerCardTable& table) { return !table.isLevelOver() && !table.model().isCleared(); }

bool HudButton::initButton(PoolSlot layoutFile, int restFrame, std::function<void()> onTap) {
    if (!ui::Screen::init() || !loadLayout(layoutFile)) return false;
    restFrame_ = restFrame;
    button = onButton({pool::button}, [this, onTap = std::move(onTap)] {
        if (isShown()) onTap();
    });
    label = textChild(button);
    // At rest at full size, so a copy of the button shows it whole.
    layout_.pause(restFrame_);
    setVisible(false);
    return true;
}

void HudButton::show() {
    if (isShown()) return;
    hiding_ = false;
    setVisible(true);
    // The HUD keeps its buttons shut while the table is locked.
    if (button != nullptr) button->setTouchEnabled(!LevelSession::get().isForbid);
    refreshView();
    layout_.play(0, restFrame_);
}

void HudButton::hide() {
    if (!isShown()) return;
    if (button != nullptr) button->setTouchEnabled(false);
    hiding_ = layout_.play(kHideFrom, kHideTo);
    if (!hiding_) setVisible(false);
}

void HudButton::showWhen(bool shown) {
    const engine::ActionTimeline* frames = timeline();
    if (hiding_ && (frames == nullptr || !frames->isPlaying())) {
        hiding_ = false;
        setVisible(false);
    }
    if (shown) show();
    else hide();
}

}  // namespace peaks::cardgame
