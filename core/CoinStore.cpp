#include "core/CoinStore.h"

#include "engine/scene/Node.h"

namespace peaks {

namespace {
// Code, not game state: installed once and kept across engine resets.
std::function<engine::Node*()>& factory() {
    static std::function<engine::Node*()> make;
    return make;
}
}  // namespace

void setCoinStoreFactory(std::function<engine::Node*()> make) { factory() = std::move(make); }

bool openCoinStore(engine::Node* scene) {
    if (scene == nullptr || !factory()) return false;
    engine::Node* store = factory()();
    if (store == nullptr) return false;
    scene->addChild(store, 1, "LayerStoreCoins");
    return true;
}

}  // namespace peaks
