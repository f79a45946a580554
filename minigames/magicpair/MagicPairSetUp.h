#pragma once

namespace peaks::minigames {

// The mini-game events with the magic pair's board as the magic pair's stage.
void installMagicPair();

}  // namespace peaks::minigames
