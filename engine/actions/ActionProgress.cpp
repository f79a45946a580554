/*
 * Moves a fill percent linearly over an action's duration: starting looks up the target's percent
 * interface once, and updates write through that pointer.
 */
#include "engine/actions/ActionProgress.h"

#include "engine/scene/Node.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float d, float from, float to) {
    return createWithInit<ProgressFromTo>(d, from, to);
}

bool ProgressFromTo::init(float d, float from, float to) {
    from_ = from;
    to_ = to;
    return initWithDuration(d);
}

ProgressFromTo* ProgressFromTo::clone() const { return create(duration_, from_, to_); }
ProgressFromTo* ProgressFromTo::reverse() const { return create(duration_, to_, from_); }

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Null when the node is no PercentTarget; update() then skips it.
    bar_ = dynamic_cast<PercentTarget*>(target);
}

void ProgressFromTo::update(float t) {
    if (bar_) bar_->setPercent(from_ + (to_ - from_) * t);
}

ProgressTo* ProgressTo::create(float d, float to) { return createWithInit<ProgressTo>(d, to); }
ProgressTo* ProgressTo::clone() const { return create(duration_, to_); }

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    // Must follow the base start, which sets bar_. Replaces the 0 from init: from 40 to 100, t =
    // 0.5 gives 70.
    if (bar_) from_ = bar_->getPercent();
}

}  // namespace engine
