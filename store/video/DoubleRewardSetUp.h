#pragma once

namespace peaks::store {

// The double-reward offer's popup-queue entry and the reward of its watched video.
void installDoubleReward();

}  // namespace peaks::store
