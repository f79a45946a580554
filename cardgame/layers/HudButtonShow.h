#pragma once
#include "core/ui/Screen.h"

namespace peaks::cardgame {

class LayerCardTable;

// The level is still being played: neither lost nor won, and its last table card not yet played
// (from then on it is won, and the tray's buttons have nothing left to do).
bool isLevelInPlay(const LayerCardTable& table);

// The undo, +5 and quit buttons come and go with the state of the table. Shown, a button is
// redrawn and pops in with its layout's frames 0 to restFrame; hidden, it goes at once, so a
// button on its way out never takes a second tap.
void showHudButton(ui::Screen& button, bool shown, int restFrame);

}  // namespace peaks::cardgame
