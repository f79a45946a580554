#pragma once

namespace peaks::jackpot {

// Declares the jackpot to the event kit: its calendar entry, home icon, queue entry, won-layer
// panel and the free drops granted as items.
void installJackpot();

}  // namespace peaks::jackpot
