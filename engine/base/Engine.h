#pragma once
#include <functional>

namespace engine {

// Every engine singleton registers how to tear itself down, so a test can build a
// fresh engine: resetEngine() runs the hooks newest first and drains the pool.
void onEngineReset(std::function<void()> hook);
void resetEngine();

}  // namespace engine
