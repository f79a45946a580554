#pragma once
#include "engine/actions/Action.h"

namespace engine {

// A node with a fill percent (0..100) that actions can drive; loading bars implement it.
class PercentTarget {
public:
    virtual ~PercentTarget() = default;
    virtual void setPercent(float percent) = 0;
    virtual float getPercent() const = 0;
};

// Runs the percent of a PercentTarget node from one value to another. On any other
// node it does nothing but take its time.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float d, float from, float to);
    bool init(float d, float from, float to);
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float from_ = 0, to_ = 0;
    PercentTarget* bar_ = nullptr;
};

// Runs the percent from its value at the start to `to`.
class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float d, float to);
    bool init(float d, float to) { return ProgressFromTo::init(d, 0, to); }
    ProgressTo* clone() const override;
    ProgressTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
};

}  // namespace engine
