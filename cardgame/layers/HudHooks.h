#pragma once
#include <functional>
#include <vector>

namespace peaks::cardgame {

class LayerGameUI;

// What features other than the card game add to the in-level HUD: their counters, set up with
// the HUD and cleared when a try starts again. Each feature fills its entries when it loads
// (start-up registers them after every engine reset).
struct HudHooks {
    std::vector<std::function<void(LayerGameUI& hud)>> onSetUp;
    std::vector<std::function<void()>> onReset;
};

// Reset with the engine.
HudHooks& hudHooks();

}  // namespace peaks::cardgame
