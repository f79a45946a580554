#pragma once

namespace peaks::minigames {

// Declares the monkey run and the magic pair: their calendar entries, home icons, queue
// entries, card tickets, won panels and ticket packs.
void installMiniGames();

}  // namespace peaks::minigames
