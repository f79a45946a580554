/*
 * Makes one-shot changes to a node or calls back, with the whole work done in update whatever t
 * is. Run alone, an instant gets there through step; inside a sequence or spawn, seek calls
 * update(1) because its duration is 0. The node comes from target_, so startWithTarget must run
 * first.
 */
#include "engine/actions/ActionInstant.h"

#include <utility>

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() { return createWithInit<Show>(); }
void Show::update(float) { target_->setVisible(true); }
Show* Show::clone() const { return create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return createWithInit<Hide>(); }
void Hide::update(float) { target_->setVisible(false); }
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return createWithInit<ToggleVisibility>(); }
void ToggleVisibility::update(float) { target_->setVisible(!target_->isVisible()); }
// The inherited reverse is a clone, and a second toggle does undo the first.
ToggleVisibility* ToggleVisibility::clone() const { return create(); }

Place* Place::create(const Vec2& position) { return createWithInit<Place>(position); }
bool Place::init(const Vec2& position) {
    position_ = position;
    return true;
}
void Place::update(float) { target_->setPosition(position_); }
// A reversed Place is also a clone: it sets the same position and does not bring the old one back.
Place* Place::clone() const { return create(position_); }

RemoveSelf* RemoveSelf::create() { return createWithInit<RemoveSelf>(); }
void RemoveSelf::update(float) { target_->removeFromParentAndCleanup(true); }
RemoveSelf* RemoveSelf::clone() const { return create(); }

CallFunc* CallFunc::create(ActionCallback fn) { return createWithInit<CallFunc>(std::move(fn)); }
bool CallFunc::init(ActionCallback fn) {
    fn_ = std::move(fn);
    return true;
}
void CallFunc::update(float) {
    // An empty callback is allowed and does nothing.
    if (fn_) fn_();
}
// Copies the callback, so the clone has its own captures.
CallFunc* CallFunc::clone() const { return create(fn_); }

CallFuncN* CallFuncN::create(ActionNodeCallback fn) { return createWithInit<CallFuncN>(std::move(fn)); }
bool CallFuncN::init(ActionNodeCallback fn) {
    fn_ = std::move(fn);
    return true;
}
void CallFuncN::update(float) {
    if (fn_) fn_(target_);
}
CallFuncN* CallFuncN::clone() const { return create(fn_); }

}  // namespace engine
