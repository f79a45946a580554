/*
 * Keeps a running action's target and clock: starting sets the target and clears progress, a step
 * moves the action on, and stopping clears the target.
 */
#include "engine/actions/Action.h"

#include "engine/base/SmallPool.h"

namespace engine {

void* Action::operator new(std::size_t size) { return smallpool::allocate(size); }

void Action::operator delete(void* p, std::size_t size) noexcept { smallpool::release(p, size); }

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() { target_ = nullptr; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    // Set first, so nothing here touches the action after update, which may stop it.
    done_ = true;
    update(1.0f);
}

bool ActionInterval::initWithDuration(float d) {
    duration_ = d;
    elapsed_ = 0;
    return true;
}

// With duration 0.5, an elapsed time of 0.499995 already counts as done.
bool ActionInterval::isDone() const { return elapsed_ + kFrameEpsilon >= duration_; }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    seek(elapsed_);
}

}  // namespace engine
