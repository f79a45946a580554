#pragma once
#include <functional>

namespace engine {

// Every engine singleton registers how to tear itself down, so a test can build a
// fresh engine: resetEngine() runs the hooks newest first and drains the pool.
void onEngineReset(std::function<void()> hook);
void resetEngine();

// The shared getInstance: creates the singleton in `slot` with `make` on first use and
// registers `destroy` (which must empty the slot) as its teardown.
template <class T, class Make>
T* engineInstance(T*& slot, Make make, void (*destroy)()) {
    if (!slot) {
        slot = make();
        onEngineReset(destroy);
    }
    return slot;
}

}  // namespace engine
