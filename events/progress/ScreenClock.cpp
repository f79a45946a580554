/*
 * Puts a ticking clock on a screen and returns it, or null without a screen.
 */
#include "events/progress/ScreenClock.h"

#include "eventkit/NodeEventTimer.h"

namespace peaks::progress {

eventkit::NodeEventTimer* addScreenClock(engine::Node* screen, engine::Node* spot, std::function<int()> secondsLeft) {
    auto* clock = eventkit::NodeEventTimer::create();
    if (clock == nullptr || screen == nullptr) return nullptr;
    clock->bindIconNode(spot, screen);
    clock->refreshView(secondsLeft());
    // The first value is drawn above, before the move empties secondsLeft.
    clock->schedule([clock, left = std::move(secondsLeft)](float) { clock->refreshView(left()); }, 1.0f, "clock_tick");
    return clock;
}

}  // namespace peaks::progress
