#pragma once
#include <functional>

namespace engine {
class Node;
}

namespace peaks {

// The scenes that show the coin store on "show_coins_store" open it through here; the store
// installs the factory at start-up.
void setCoinStoreFactory(std::function<engine::Node*()> make);
// Adds a new store to the scene at z 1 under "LayerStoreCoins" (every post adds one more);
// false when no store is installed or it could not be built.
bool openCoinStore(engine::Node* scene);

}  // namespace peaks
