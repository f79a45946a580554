#pragma once

namespace peaks::store {

// The treasure wheel's place in the game: its calendar entry, its grant, its home icon, its
// layer and its popup-queue entry.
void installTreasureWheel();

}  // namespace peaks::store
