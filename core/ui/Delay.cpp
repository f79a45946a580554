/*
 * Hands a callback to its owner node's own timer; a null owner or empty callback is dropped
 * silently.
 */
#include "core/ui/Delay.h"

#include <utility>

#include "engine/scene/Node.h"

namespace peaks::ui {

void afterDelay(engine::Node* owner, float seconds, engine::InlineFunction<void(), 64> fn) {
    if (owner == nullptr || !fn) return;
    owner->callAfter(seconds, std::move(fn));
}

}  // namespace peaks::ui
