#pragma once
#include <cstddef>

#include "engine/base/Ref.h"

namespace engine {

class ActionStore;
class Node;

// An action changes its target over time. The action manager owns running actions
// and steps them once a frame; the node is only the façade that starts them.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual Action* clone() const = 0;
    virtual Action* reverse() const { return nullptr; }
    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    virtual void stop();
    // dt in seconds since the last step.
    virtual void step(float dt) = 0;
    // t in [0, 1] for timed actions.
    virtual void update(float t) {}

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Actions and their subclasses live in the small-object pool.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;

private:
    friend class ActionManager;
    friend class ActionStore;
    // While the action runs as a flat record of the action store: that record's slot.
    long flatSlot_ = -1;
};

// An action with a duration.
class FiniteTimeAction : public Action {
public:
    // Within this of its duration an action counts as ended, so frame sums that land a
    // hair short of d still end on their frame.
    static constexpr double kFrameEpsilon = 1e-5;

    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

    // Brings the action to `elapsed` seconds after its start. Composites hand the time
    // to their parts in double precision; others map it to update(t). Not virtual: one
    // indirect call per part and frame.
    void seek(double elapsed) {
        if (composite_) {
            seekParts(elapsed);
        } else {
            update(progressAt(elapsed));
        }
    }
    // t for `elapsed` seconds: 1 from the end (within kFrameEpsilon) on.
    float progressAt(double elapsed) const {
        if (duration_ <= 0 || elapsed + kFrameEpsilon >= duration_) return 1.0f;
        return static_cast<float>(elapsed / duration_);
    }

protected:
    // Composites set composite_ in their constructor and override seekParts.
    virtual void seekParts(double elapsed) {}

    float duration_ = 0;
    bool composite_ = false;
};

// Happens at once: done after its first step.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInstant* clone() const override = 0;
    // Most instants undo nothing: their reverse is themselves.
    ActionInstant* reverse() const override { return clone(); }

protected:
    bool done_ = false;
};

// Interpolates over its duration. Elapsed time is summed in double so that an action of
// d seconds stepped at 1/60 s ends exactly on the frame where the sum reaches d.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float d);
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    double getElapsed() const { return elapsed_; }
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

protected:
    double elapsed_ = 0;
};

}  // namespace engine
