/*
 * Computes the easing curves and ties an ease to the action it wraps. The ease takes the inner
 * action's duration and passes start and stop on to it.
 */
#include "engine/actions/ActionEase.h"

#include <cmath>

namespace engine {

namespace easing {

namespace {
constexpr float kBack = 1.70158f;
constexpr float kHalfPi = 1.57079632679f;
constexpr float kPi = 3.14159265359f;
}  // namespace

// Dips below 0 before rising: t 0.5 gives about -0.088.
float backIn(float t) { return t * t * ((kBack + 1) * t - kBack); }

float backOut(float t) {
    float u = t - 1;
    return u * u * ((kBack + 1) * u + kBack) + 1;
}

float sineIn(float t) { return 1 - std::cos(t * kHalfPi); }
float sineOut(float t) { return std::sin(t * kHalfPi); }
float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1); }

float cubicIn(float t) { return t * t * t; }

float cubicOut(float t) {
    float u = t - 1;
    return u * u * u + 1;
}

// Each half covers half the way: t 0.25 gives 0.0625 and t 0.75 gives 0.9375.
float cubicInOut(float t) {
    t *= 2;
    if (t < 1) return 0.5f * t * t * t;
    t -= 2;
    return 0.5f * (t * t * t + 2);
}

float quarticIn(float t) { return t * t * t * t; }

float quarticOut(float t) {
    float u = t - 1;
    return 1 - u * u * u * u;
}

float quarticInOut(float t) {
    t *= 2;
    if (t < 1) return 0.5f * t * t * t * t;
    t -= 2;
    return 1 - 0.5f * t * t * t * t;
}

}  // namespace easing

bool ActionEase::init(ActionInterval* inner) {
    // A failed init leaves inner_ null, which the destructor allows for.
    if (!inner) return false;
    inner->retain();
    inner_ = inner;
    return initWithDuration(inner->getDuration());
}

ActionEase::~ActionEase() {
    if (inner_) inner_->release();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // Tested before the base call clears target_, so a second stop does not reach the inner
    // action.
    if (target_) inner_->stop();
    ActionInterval::stop();
}

}  // namespace engine
