#pragma once
#include "engine/base/InlineFunction.h"

namespace engine {
class Node;
}

namespace peaks::ui {

// Runs fn after `seconds` of game time while owner is in the scene. The call is dropped when
// the owner is cleaned up or goes first (or its children are all removed), so a callback never
// outlives the node it talks to. The callback is kept inline, so a delay does not allocate.
void afterDelay(engine::Node* owner, float seconds, engine::InlineFunction<void(), 64> fn);

}  // namespace peaks::ui
