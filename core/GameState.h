#pragma once
#include "engine/base/Engine.h"

namespace peaks {

// The one instance of a piece of game state. It is made on first use and dropped by an engine
// reset, so every test starts from the defaults the way it starts from a fresh engine.
template <class T>
T& gameState() {
    static T* slot = nullptr;
    return *engine::engineInstance(slot, [] { return new T(); }, [] {
        delete slot;
        slot = nullptr;
    });
}

}  // namespace peaks
