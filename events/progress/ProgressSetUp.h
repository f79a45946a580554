#pragma once

namespace peaks::progress {

// Installs the farm pass, the monthly quest, the tournament and the car race: their calendar
// entries, won-level booking, purchase grants, home icons, queue entries and layers.
// Idempotent per engine; start-up calls it.
void installProgress();

}  // namespace peaks::progress
