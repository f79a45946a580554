#pragma once

namespace peaks::rungame {

// The run game as the monkey run's stage: playing a stage opens a run.
void installRunGame();

}  // namespace peaks::rungame
