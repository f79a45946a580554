#pragma once
#include <functional>

namespace engine {
class Node;
}
namespace peaks::eventkit {
class NodeEventTimer;
}

namespace peaks::progress {

// The event clock of a screen: bound to the screen's clock spot, fed with the seconds left now
// and once a second while the screen lives.
eventkit::NodeEventTimer* addScreenClock(engine::Node* screen, engine::Node* spot, std::function<int()> secondsLeft);

}  // namespace peaks::progress
