#pragma once
#include "engine/actions/Action.h"
#include "engine/base/InlineFunction.h"
#include "engine/base/Types.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    void update(float t) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    bool init() { return true; }
    void update(float t) override;
    ToggleVisibility* clone() const override;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);
    void update(float t) override;
    Place* clone() const override;

private:
    Vec2 position_;
};

// Removes the target from its parent with cleanup, which stops its actions: parts after
// it in a sequence do not run, so calls that must happen go before it.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    bool init() { return true; }
    void update(float t) override;
    RemoveSelf* clone() const override;
};

// The callbacks keep the captures the game uses inside the action, off the heap.
using ActionCallback = InlineFunction<void()>;
using ActionNodeCallback = InlineFunction<void(Node*)>;

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(ActionCallback fn);
    bool init(ActionCallback fn);
    void update(float t) override;
    CallFunc* clone() const override;

private:
    ActionCallback fn_;
};

// Calls back with the node that runs it.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(ActionNodeCallback fn);
    bool init(ActionNodeCallback fn);
    void update(float t) override;
    CallFuncN* clone() const override;

private:
    ActionNodeCallback fn_;
};

}  // namespace engine
