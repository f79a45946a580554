#pragma once

namespace peaks::board {

// Installs the two board-game events: their calendar entries and the dice kinds they own.
// Idempotent; start-up calls it after every engine reset.
void installBoardEvents();

}  // namespace peaks::board
