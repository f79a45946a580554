#pragma once

namespace peaks::store {

// The magical sale's place in the game: its calendar entry, its grant, the won levels' stars,
// its home icon, its layer and its popup-queue entry.
void installMagicalSale();

}  // namespace peaks::store
