#pragma once

namespace peaks::minigames {

// The sprite sheet of the mini-game events' own pictures (path, chests, cards, icons).
void loadMiniGamePictures();

}  // namespace peaks::minigames
