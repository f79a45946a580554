/*
 * Tells whether a level is still in play, and shows or hides a HUD button.
 */
#include "cardgame/layers/HudButtonShow.h"

#include "cardgame/table/LayerCardTable.h"

namespace peaks::cardgame {

bool isLevelInPlay(const LayerCardTable& table) { return !table.isLevelOver() && !table.model().isCleared(); }

void showHudButton(ui::Screen& button, bool shown, int restFrame) {
    // Asking for the present state does nothing, so repeated calls do not restart the pop-in.
    if (shown == button.isVisible()) return;
    button.setVisible(shown);
    if (!shown) return;
    button.refreshView();
    if (engine::ActionTimeline* timeline = button.timeline()) timeline->gotoFrameAndPlay(0, restFrame, false);
}

}  // namespace peaks::cardgame
