/*
 * Declares curves and the eases built on them, which play an interval action at a changed pace.
 * The ease runs the clock; each frame its progress goes through the curve and the result to the
 * inner action's update. The inner action never steps itself.
 */
#pragma once
#include "engine/actions/Action.h"

namespace engine {

// Easing curves: t in [0, 1] to eased progress (back curves leave [0, 1] on the way).
namespace easing {
float backIn(float t);
float backOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float cubicIn(float t);
float cubicOut(float t);
float cubicInOut(float t);
float quarticIn(float t);
float quarticOut(float t);
float quarticInOut(float t);
}  // namespace easing

// Wraps any interval action, another ease included, and bends its time.
class ActionEase : public ActionInterval {
public:
    bool init(ActionInterval* inner);
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    ActionInterval* getInnerAction() const { return inner_; }

protected:
    // Owned: retained by init and released by the destructor.
    ActionInterval* inner_ = nullptr;
};

// Curve is a template argument, so an ease stores no function pointer. Self is the derived class,
// which lets create return the exact type.
template <class Self, float (*Curve)(float)>
class EaseWith : public ActionEase {
public:
    static Self* create(ActionInterval* inner) { return createWithInit<Self>(inner); }
    // The inner action is cloned too, because it holds the start values of its own run.
    ActionEase* clone() const override { return create(inner_->clone()); }
    // Back curves pass values outside [0, 1], which carry the inner action beyond its ends.
    void update(float t) override { inner_->update(Curve(t)); }
};

class EaseBackIn final : public EaseWith<EaseBackIn, easing::backIn> {};
class EaseBackOut final : public EaseWith<EaseBackOut, easing::backOut> {};
class EaseSineIn final : public EaseWith<EaseSineIn, easing::sineIn> {};
class EaseSineOut final : public EaseWith<EaseSineOut, easing::sineOut> {};
class EaseSineInOut final : public EaseWith<EaseSineInOut, easing::sineInOut> {};
class EaseCubicIn final : public EaseWith<EaseCubicIn, easing::cubicIn> {};
class EaseCubicOut final : public EaseWith<EaseCubicOut, easing::cubicOut> {};
class EaseCubicInOut final : public EaseWith<EaseCubicInOut, easing::cubicInOut> {};
class EaseQuarticIn final : public EaseWith<EaseQuarticIn, easing::quarticIn> {};
class EaseQuarticOut final : public EaseWith<EaseQuarticOut, easing::quarticOut> {};
class EaseQuarticInOut final : public EaseWith<EaseQuarticInOut, easing::quarticInOut> {};

}  // namespace engine
