#pragma once

namespace peaks::store {

// Installs what the store gives the rest of the game: the coin store opener and the grant of
// every product it sells. Idempotent; start-up calls it.
void installStore();

}  // namespace peaks::store
