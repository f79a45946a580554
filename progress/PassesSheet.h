#pragma once

namespace peaks::progress {

// The pictures of the passes, quests and races, a sheet of their own: loaded by the first
// screen or icon that shows one.
void loadPassesSheet();

}  // namespace peaks::progress
