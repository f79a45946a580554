#pragma once

namespace peaks::rungame {

// The run game's own sprite sheet: the monkey, the creatures, the grounds and the HUD.
void loadRunPictures();

}  // namespace peaks::rungame
