#pragma once
#include <functional>

namespace engine {
class Node;
}

namespace peaks::ui {

// Runs fn after `seconds` of game time on a helper node under owner. The call is dropped when
// the owner leaves the scene first, so a callback never outlives the node it talks to.
void afterDelay(engine::Node* owner, float seconds, std::function<void()> fn);

}  // namespace peaks::ui
