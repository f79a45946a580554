#include "core/ui/Delay.h"

#include <utility>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"

namespace peaks::ui {

void afterDelay(engine::Node* owner, float seconds, std::function<void()> fn) {
    if (owner == nullptr || !fn) return;
    auto* helper = engine::Node::create();
    owner->addChild(helper);
    helper->runAction(engine::Sequence::create(engine::DelayTime::create(seconds < 0 ? 0 : seconds),
                                               engine::CallFunc::create(std::move(fn)), engine::RemoveSelf::create()));
}

}  // namespace peaks::ui
