#pragma once
#include "core/ui/Screen.h"

namespace peaks::cardgame {

// The undo, +5 and quit buttons come and go with the state of the table. Shown, a button is
// redrawn and pops in with its layout's frames 0 to restFrame; hidden, it goes at once, so a
// button on its way out never takes a second tap.
void showHudButton(ui::Screen& button, bool shown, int restFrame);

}  // namespace peaks::cardgame
