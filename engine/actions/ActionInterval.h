#pragma once
#include <cstddef>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/SmallPool.h"
#include "engine/base/Types.h"

namespace engine {

class ActionStore;

// Runs its actions one after another. When one ends, the next starts in the same frame
// with the time left over; instants that follow an interval run on the frame it ends.
class Sequence : public ActionInterval {
    friend class ActionStore;  // runs it as a flat record
public:
    template <class... More>
    static Sequence* create(FiniteTimeAction* first, FiniteTimeAction* second, More*... more) {
        FiniteTimeAction* const actions[] = {first, second, more...};
        return create(actions, sizeof...(More) + 2);
    }
    // Null when the list is empty or holds a null.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions) {
        return create(actions.data(), actions.size());
    }
    static Sequence* create(FiniteTimeAction* const* actions, size_t count);
    bool init(FiniteTimeAction* const* actions, size_t count);
    Sequence() { composite_ = true; }
    ~Sequence() override;

    Sequence* clone() const override;
    Sequence* reverse() const override;
    bool isDone() const override { return current_ >= parts_.size(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override { seekParts(static_cast<double>(t) * duration_); }

protected:
    void seekParts(double elapsed) override;

private:
    struct Part {
        FiniteTimeAction* action;
        double begin, end;  // seconds from the start of the sequence
    };
    [[gnu::cold]] void seekOn(double elapsed);

    std::vector<Part, smallpool::Allocator<Part>> parts_;
    size_t current_ = 0;
    bool currentStarted_ = false;
    // A copy of the current part while it runs: most frames only move it on, and need
    // not fetch the part list for that.
    Part running_{nullptr, 0, 0};
};

// Runs its actions together; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    template <class... More>
    static Spawn* create(FiniteTimeAction* first, FiniteTimeAction* second, More*... more) {
        FiniteTimeAction* const actions[] = {first, second, more...};
        return create(actions, sizeof...(More) + 2);
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions) { return create(actions.data(), actions.size()); }
    static Spawn* create(FiniteTimeAction* const* actions, size_t count);
    bool init(FiniteTimeAction* const* actions, size_t count);
    Spawn() { composite_ = true; }
    ~Spawn() override;

    Spawn* clone() const override;
    Spawn* reverse() const override;
    bool isDone() const override { return running_ == 0; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override { seekParts(static_cast<double>(t) * duration_); }

protected:
    void seekParts(double elapsed) override;

private:
    std::vector<FiniteTimeAction*, smallpool::Allocator<FiniteTimeAction*>> actions_;
    std::vector<char, smallpool::Allocator<char>> ended_;
    size_t running_ = 0;
};

// Runs an action n times back to back.
class Repeat : public ActionInterval {
    friend class ActionStore;  // runs it as a flat record
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    Repeat() { composite_ = true; }
    ~Repeat() override;

    Repeat* clone() const override;
    Repeat* reverse() const override;
    bool isDone() const override { return done_ >= times_; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override { seekParts(static_cast<double>(t) * duration_); }

protected:
    void seekParts(double elapsed) override;

private:
    FiniteTimeAction* inner_ = nullptr;
    unsigned times_ = 0;
    unsigned done_ = 0;
};

// Restarts its action each time it ends, carrying the time left over; never done.
// It is run on a node directly, not placed inside a sequence.
class RepeatForever : public Action {
    friend class ActionStore;  // runs it as a flat record
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    ~RepeatForever() override;

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    ActionInterval* getInnerAction() const { return inner_; }

private:
    [[gnu::cold]] void restart(double d);

    ActionInterval* inner_ = nullptr;
    double elapsed_ = 0;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float d);
    bool init(float d) { return initWithDuration(d); }
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

// Moves by a delta from where the node is at the start. Moves running together add up:
// each frame takes over whatever else moved the node since its last frame.
class MoveBy : public ActionInterval {
    friend class ActionStore;  // runs it as a flat record
public:
    static MoveBy* create(float d, const Vec2& delta);
    bool init(float d, const Vec2& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

class MoveTo : public MoveBy {
    friend class ActionStore;  // runs it as a flat record
public:
    static MoveTo* create(float d, const Vec2& position);
    bool init(float d, const Vec2& position);
    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    Vec2 end_;
};

class ScaleTo : public ActionInterval {
    friend class ActionStore;  // runs it as a flat record
public:
    static ScaleTo* create(float d, float s);
    static ScaleTo* create(float d, float sx, float sy);
    bool init(float d, float sx, float sy);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float endX_ = 1, endY_ = 1;
    float startX_ = 1, startY_ = 1;
    float deltaX_ = 0, deltaY_ = 0;
};

// Multiplies the scale at the start.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float d, float s);
    static ScaleBy* create(float d, float sx, float sy);
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;
};

// Turns to absolute angles in degrees. Start angles are taken modulo 360 and a turn of
// more than half a circle is shortened by one full turn, so far targets still spin whole turns.
class RotateTo : public ActionInterval {
    friend class ActionStore;  // runs it as a flat record
public:
    static RotateTo* create(float d, float angle);
    static RotateTo* create(float d, const Vec3& angles);
    bool init(float d, const Vec3& angles, bool is3D);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec3 end_;
    Vec3 start_;
    Vec3 diff_;
    bool is3D_ = false;
};

class RotateBy : public ActionInterval {
    friend class ActionStore;  // runs it as a flat record
public:
    static RotateBy* create(float d, float angle);
    static RotateBy* create(float d, const Vec3& angles);
    bool init(float d, const Vec3& angles, bool is3D);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec3 delta_;
    Vec3 start_;
    bool is3D_ = false;
};

class SkewTo : public ActionInterval {
public:
    static SkewTo* create(float d, float skewX, float skewY);
    bool init(float d, float skewX, float skewY);
    SkewTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float endX_ = 0, endY_ = 0;
    float startX_ = 0, startY_ = 0;
};

class FadeTo : public ActionInterval {
    friend class ActionStore;  // runs it as a flat record
public:
    static FadeTo* create(float d, uint8_t opacity);
    bool init(float d, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t to_ = 255;
    uint8_t from_ = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float d);
    bool init(float d) { return FadeTo::init(d, 255); }
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float d);
    bool init(float d) { return FadeTo::init(d, 0); }
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

class TintTo : public ActionInterval {
    friend class ActionStore;  // runs it as a flat record
public:
    static TintTo* create(float d, const Color3B& color);
    static TintTo* create(float d, uint8_t r, uint8_t g, uint8_t b) { return create(d, Color3B(r, g, b)); }
    bool init(float d, const Color3B& color);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B to_;
    Color3B from_;
};

// Jumps by a delta: each of `jumps` hops rises `height` above the straight line.
// Stacks with other moves as MoveBy does.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float d, const Vec2& delta, float height, int jumps);
    bool init(float d, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 delta_;
    float height_ = 0;
    int jumps_ = 1;
    Vec2 start_;
    Vec2 previous_;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float d, const Vec2& position, float height, int jumps);
    bool init(float d, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    JumpTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    Vec2 end_;
};

struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// A cubic Bézier path with points relative to the start; stacks as MoveBy does.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float d, const BezierConfig& config);
    bool init(float d, const BezierConfig& config);
    BezierBy* clone() const override;
    BezierBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    BezierConfig config_;  // relative to start_ while running
    Vec2 start_;
    Vec2 previous_;
};

// Control points and end are positions in the parent's space.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float d, const BezierConfig& config);
    bool init(float d, const BezierConfig& config);
    BezierTo* clone() const override;
    BezierTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    BezierConfig absolute_;
};

}  // namespace engine
