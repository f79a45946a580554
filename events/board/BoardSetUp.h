#pragma once

namespace peaks::board {

// Installs the two board-game events: their calendar entries, screens, shops and dice kinds.
// Idempotent; start-up calls it after every engine reset.
void installBoardEvents();

}  // namespace peaks::board
