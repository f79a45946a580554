/*
 * Runs timed changes of a node: composites share elapsed time among their parts, and leaf actions
 * turn a progress t into position, scale, rotation, skew, opacity or colour. Composites get
 * seconds through seekParts, leaves get t through update. Interpolating leaves read the node's
 * values in startWithTarget, so a start must come before the first update, and a restart goes on
 * from where the node is then. A part that reaches its end may stop the whole run, for example by
 * removing the node, so composites test target_ before they touch that part again.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionMath.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// The parts of a clone or a reverse while they are made.
using PartList = std::vector<FiniteTimeAction*, smallpool::Allocator<FiniteTimeAction*>>;

// Checks every pointer before retaining the first, so a refused list leaves no reference to give
// back. An empty list is refused too, which lets a sequence rely on having a first part.
bool retainAll(FiniteTimeAction* const* actions, size_t count) {
    if (count == 0) return false;
    for (size_t i = 0; i < count; ++i)
        if (!actions[i]) return false;
    for (size_t i = 0; i < count; ++i) actions[i]->retain();
    return true;
}

// One axis of a cubic curve: t 0 gives a, t 1 gives d, and b and c only pull the path between
// them.
float cubicBezier(float a, float b, float c, float d, float t) {
    float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

using actionmath::toByte;
using actionmath::turnTo;

}  // namespace

// --- Sequence ---

Sequence* Sequence::create(FiniteTimeAction* const* actions, size_t count) {
    return createWithInit<Sequence>(actions, count);
}

// Lays the parts end to end on one time line, summed in double. Durations 0.5, 0 and 1 become the
// spans 0 to 0.5, 0.5 to 0.5 and 0.5 to 1.5, for a total of 1.5.
bool Sequence::init(FiniteTimeAction* const* actions, size_t count) {
    if (!retainAll(actions, count)) return false;
    parts_.reserve(count);
    double end = 0;
    for (size_t i = 0; i < count; ++i) {
        double begin = end;
        end += actions[i]->getDuration();
        parts_.push_back({actions[i], begin, end});
    }
    return initWithDuration(static_cast<float>(end));
}

Sequence::~Sequence() {
    for (Part& p : parts_) p.action->release();
}

Sequence* Sequence::clone() const {
    PartList copies;
    copies.reserve(parts_.size());
    for (const Part& p : parts_) copies.push_back(p.action->clone());
    return create(copies.data(), copies.size());
}

// Reverses each part and their order. One part without a reverse makes the whole result null, so
// callers must check it.
Sequence* Sequence::reverse() const {
    PartList reversed;
    reversed.reserve(parts_.size());
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
        FiniteTimeAction* r = it->action->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed.data(), reversed.size());
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    // The first part reads its start values now, as it would if run alone.
    parts_[0].action->startWithTarget(target);
    currentStarted_ = true;
    // A copy of the current part, so that most frames need not look into the list.
    running_ = parts_[0];
}

void Sequence::stop() {
    // Only a part that has started and not yet ended is stopped. After the last part current_
    // equals the size, so a finished sequence stops nothing twice.
    if (target_ && current_ < parts_.size() && currentStarted_) parts_[current_].action->stop();
    running_.action = nullptr;
    ActionInterval::stop();
}

// The usual frame, in which the running part does not end, is handled here. Anything that ends or
// starts a part goes to seekOn.
void Sequence::seekParts(double elapsed) {
    if (running_.action && elapsed + kFrameEpsilon < running_.end) {
        running_.action->seek(elapsed - running_.begin);
        return;
    }
    seekOn(elapsed);
}

// Ends parts up to `elapsed` and starts the ones that follow.
void Sequence::seekOn(double elapsed) {
    // One call may pass several parts. With spans 0 to 0.5, 0.5 to 0.5 and 0.5 to 1.5, an elapsed
    // 0.6 from within the first part ends it, starts and ends the zero-length one, then starts the
    // third and seeks it to 0.1.
    while (current_ < parts_.size()) {
        const Part& p = parts_[current_];
        if (!currentStarted_) {
            // Started only when its turn comes, so the part reads the values its predecessor left
            // on the node.
            p.action->startWithTarget(target_);
            currentStarted_ = true;
            running_ = p;
        }
        if (elapsed + kFrameEpsilon < p.end) {
            p.action->seek(elapsed - p.begin);
            return;
        }
        // Seeks to the part's own duration and not to the elapsed time, so a late frame still
        // leaves the part exactly at its end value.
        p.action->seek(p.action->getDuration());
        if (!target_) return;  // the part ended the run (its node was removed)
        p.action->stop();
        ++current_;
        currentStarted_ = false;
        running_.action = nullptr;
    }
}

// --- Spawn ---

Spawn* Spawn::create(FiniteTimeAction* const* actions, size_t count) {
    return createWithInit<Spawn>(actions, count);
}

// The spawn lasts as long as its longest part. ended_ holds a flag for each part, at the same
// index.
bool Spawn::init(FiniteTimeAction* const* actions, size_t count) {
    if (!retainAll(actions, count)) return false;
    actions_.assign(actions, actions + count);
    ended_.assign(count, 0);
    float longest = 0;
    for (FiniteTimeAction* a : actions_) longest = std::max(longest, a->getDuration());
    return initWithDuration(longest);
}

Spawn::~Spawn() {
    for (FiniteTimeAction* a : actions_) a->release();
}

Spawn* Spawn::clone() const {
    PartList copies;
    copies.reserve(actions_.size());
    for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
    return create(copies.data(), copies.size());
}

Spawn* Spawn::reverse() const {
    PartList reversed;
    reversed.reserve(actions_.size());
    for (FiniteTimeAction* a : actions_) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed.data(), reversed.size());
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(ended_.begin(), ended_.end(), 0);
    running_ = actions_.size();
    // All parts start before any is updated, so each reads the node as it was before the spawn
    // changed it.
    for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    if (target_) {
        // Parts that ended were stopped in seekParts and must not be stopped again.
        for (size_t i = 0; i < actions_.size(); ++i)
            if (!ended_[i]) actions_[i]->stop();
    }
    ActionInterval::stop();
}

void Spawn::seekParts(double elapsed) {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (ended_[i]) continue;
        FiniteTimeAction* a = actions_[i];
        if (elapsed + kFrameEpsilon < a->getDuration()) {
            a->seek(elapsed);
            continue;
        }
        a->seek(a->getDuration());
        // If the part stopped the spawn, stop() has already stopped this part and the others not
        // yet ended, so the rest of the loop must not run.
        if (!target_) return;
        a->stop();
        ended_[i] = 1;
        --running_;
    }
}

// --- Repeat ---

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) { return createWithInit<Repeat>(action, times); }

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    action->retain();
    inner_ = action;
    times_ = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat::~Repeat() {
    if (inner_) inner_->release();
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

// Plays the reversed inner action the same number of times, or gives null if the inner action has
// no reverse.
Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    done_ = 0;
    // With times 0 the inner action is never started, and stop and seekParts leave it alone as
    // well.
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (target_ && done_ < times_) inner_->stop();
    ActionInterval::stop();
}

// Round n ends at n times d. With d 0.5 and 3 rounds, an elapsed 1.2 on the first call ends the
// rounds at 0.5 and 1.0, then seeks the third to 0.2. A zero-length inner action runs all its
// rounds in one call.
void Repeat::seekParts(double elapsed) {
    const double d = inner_->getDuration();
    while (done_ < times_ && (d <= 0 || elapsed + kFrameEpsilon >= (done_ + 1) * d)) {
        inner_->seek(d);
        // Without this test a run stopped from inside the round would start the inner action again
        // on a null target.
        if (!target_) return;
        inner_->stop();
        // Restarted only if a round is left, so each round reads fresh start values and the last
        // one leaves the inner action stopped.
        if (++done_ < times_) inner_->startWithTarget(target_);
    }
    if (done_ < times_) inner_->seek(elapsed - done_ * d);
}

// --- RepeatForever ---

RepeatForever* RepeatForever::create(ActionInterval* action) { return createWithInit<RepeatForever>(action); }

// Sets no duration, as the repetition has no end; the length of a round is read from the inner
// action.
bool RepeatForever::init(ActionInterval* action) {
    if (!action) return false;
    action->retain();
    inner_ = action;
    return true;
}

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? create(r) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (target_) inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    elapsed_ += dt;
    const double d = inner_->getDuration();
    // Most frames fall inside a round and only seek; the end of a round, or a zero-length inner
    // action, goes to restart.
    if (d > 0 && elapsed_ + FiniteTimeAction::kFrameEpsilon < d) {
        inner_->seek(elapsed_);
        return;
    }
    restart(d);
}

// The inner action ends (maybe more than once in a long frame) and starts over.
void RepeatForever::restart(double d) {
    // A zero-length action runs once a frame.
    if (d <= 0) {
        // With no duration, progress is 1 at any time, so seeking to 0 still carries out the
        // action.
        inner_->seek(0);
        if (!target_) return;
        inner_->stop();
        inner_->startWithTarget(target_);
        elapsed_ = 0;
        return;
    }
    // Keeps the time left over, so rounds do not drift. With d 0.5, an elapsed 1.2 ends two
    // rounds, leaves 0.2 and seeks the new round there.
    while (elapsed_ + FiniteTimeAction::kFrameEpsilon >= d) {
        inner_->seek(d);
        if (!target_) return;
        inner_->stop();
        inner_->startWithTarget(target_);
        // A round may end up to kFrameEpsilon early: 0.499995 minus 0.5 would be negative, so the
        // new round begins at 0.
        elapsed_ = std::max(0.0, elapsed_ - d);
    }
    inner_->seek(elapsed_);
}

// --- DelayTime ---

DelayTime* DelayTime::create(float d) { return createWithInit<DelayTime>(d); }
DelayTime* DelayTime::clone() const { return create(duration_); }
DelayTime* DelayTime::reverse() const { return create(duration_); }

// --- MoveBy / MoveTo ---

MoveBy* MoveBy::create(float d, const Vec2& delta) { return createWithInit<MoveBy>(d, delta); }

bool MoveBy::init(float d, const Vec2& delta) {
    delta_ = delta;
    return initWithDuration(d);
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }
MoveBy* MoveBy::reverse() const { return create(duration_, -delta_); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // previous_ holds the position this action last set; at the start that is where the node
    // stands.
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    const Vec2& current = target_->getPosition();
    // Whatever moved the node since the last update is added to the start, so two moves can run
    // together. If this action left x at 10 and another made it 13, start_ shifts by 3 and both
    // movements count.
    start_ += current - previous_;
    previous_ = start_ + delta_ * t;
    target_->setPosition(previous_);
}

MoveTo* MoveTo::create(float d, const Vec2& position) { return createWithInit<MoveTo>(d, position); }

bool MoveTo::init(float d, const Vec2& position) {
    end_ = position;
    return initWithDuration(d);
}

MoveTo* MoveTo::clone() const { return create(duration_, end_); }

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The distance is known only now. Each start measures it again, so a repeated or cloned action
    // still heads for end_; a shift by another action during the run moves the landing point as
    // well.
    delta_ = end_ - target->getPosition();
}

// --- ScaleTo / ScaleBy ---

ScaleTo* ScaleTo::create(float d, float s) { return createWithInit<ScaleTo>(d, s, s); }
ScaleTo* ScaleTo::create(float d, float sx, float sy) { return createWithInit<ScaleTo>(d, sx, sy); }

bool ScaleTo::init(float d, float sx, float sy) {
    endX_ = sx;
    endY_ = sy;
    return initWithDuration(d);
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}

// Sets the scale outright, unlike a move: of two scale actions running together, the one updated
// last wins.
void ScaleTo::update(float t) { target_->setScale(startX_ + deltaX_ * t, startY_ + deltaY_ * t); }

ScaleBy* ScaleBy::create(float d, float s) { return createWithInit<ScaleBy>(d, s, s); }
ScaleBy* ScaleBy::create(float d, float sx, float sy) { return createWithInit<ScaleBy>(d, sx, sy); }
ScaleBy* ScaleBy::clone() const { return create(duration_, endX_, endY_); }
ScaleBy* ScaleBy::reverse() const { return create(duration_, 1 / endX_, 1 / endY_); }

// Here endX_ and endY_ are factors, so the deltas the base call worked out are replaced. A start
// scale of 2 with factor 1.5 gives a delta of 1 and ends at 3.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    deltaX_ = startX_ * endX_ - startX_;
    deltaY_ = startY_ * endY_ - startY_;
}

// --- RotateTo / RotateBy ---

RotateTo* RotateTo::create(float d, float angle) { return createWithInit<RotateTo>(d, Vec3(0, 0, angle), false); }
RotateTo* RotateTo::create(float d, const Vec3& angles) { return createWithInit<RotateTo>(d, angles, true); }

// The one-angle create puts its angle in z and passes is3D false, so x and y of end_ go unused.
bool RotateTo::init(float d, const Vec3& angles, bool is3D) {
    end_ = angles;
    is3D_ = is3D;
    return initWithDuration(d);
}

RotateTo* RotateTo::clone() const {
    // The two overloads set is3D_ differently, so the clone has to go through the one that
    // matches.
    return is3D_ ? create(duration_, end_) : create(duration_, end_.z);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    Vec3 current = target->getRotation3D();
    // turnTo sets the start angle and the change for one axis; update then only interpolates
    // between them.
    turnTo(current.z, end_.z, start_.z, diff_.z);
    if (is3D_) {
        turnTo(current.x, end_.x, start_.x, diff_.x);
        turnTo(current.y, end_.y, start_.y, diff_.y);
    }
}

void RotateTo::update(float t) {
    if (is3D_) {
        target_->setRotation3D(
            Vec3(start_.x + diff_.x * t, start_.y + diff_.y * t, start_.z + diff_.z * t));
    } else {
        target_->setRotation(start_.z + diff_.z * t);
    }
}

RotateBy* RotateBy::create(float d, float angle) { return createWithInit<RotateBy>(d, Vec3(0, 0, angle), false); }
RotateBy* RotateBy::create(float d, const Vec3& angles) { return createWithInit<RotateBy>(d, angles, true); }

bool RotateBy::init(float d, const Vec3& angles, bool is3D) {
    delta_ = angles;
    is3D_ = is3D;
    return initWithDuration(d);
}

RotateBy* RotateBy::clone() const { return is3D_ ? create(duration_, delta_) : create(duration_, delta_.z); }

RotateBy* RotateBy::reverse() const {
    Vec3 back(-delta_.x, -delta_.y, -delta_.z);
    return is3D_ ? create(duration_, back) : create(duration_, back.z);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation3D();
}

// The delta is applied as given, so 720 makes two full turns.
void RotateBy::update(float t) {
    if (is3D_) {
        target_->setRotation3D(
            Vec3(start_.x + delta_.x * t, start_.y + delta_.y * t, start_.z + delta_.z * t));
    } else {
        target_->setRotation(start_.z + delta_.z * t);
    }
}

// --- SkewTo ---

SkewTo* SkewTo::create(float d, float skewX, float skewY) { return createWithInit<SkewTo>(d, skewX, skewY); }

bool SkewTo::init(float d, float skewX, float skewY) {
    endX_ = skewX;
    endY_ = skewY;
    return initWithDuration(d);
}

SkewTo* SkewTo::clone() const { return create(duration_, endX_, endY_); }

void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getSkewX();
    startY_ = target->getSkewY();
}

// Both axes are set outright from the values read at the start, so t 1 lands on the end skew
// whatever else changed it meanwhile.
void SkewTo::update(float t) {
    target_->setSkewX(startX_ + (endX_ - startX_) * t);
    target_->setSkewY(startY_ + (endY_ - startY_) * t);
}

// --- Fades ---

FadeTo* FadeTo::create(float d, uint8_t opacity) { return createWithInit<FadeTo>(d, opacity); }

bool FadeTo::init(float d, uint8_t opacity) {
    to_ = opacity;
    return initWithDuration(d);
}

FadeTo* FadeTo::clone() const { return create(duration_, to_); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

// Worked out in float, so a fade downwards has a negative change: from 200 to 100, t 0.5 gives
// 150.
void FadeTo::update(float t) { target_->setOpacity(toByte(from_ + (float(to_) - float(from_)) * t)); }

FadeIn* FadeIn::create(float d) { return createWithInit<FadeIn>(d); }
FadeIn* FadeIn::clone() const { return create(duration_); }
// FadeIn and FadeOut reverse into each other with the same duration.
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float d) { return createWithInit<FadeOut>(d); }
FadeOut* FadeOut::clone() const { return create(duration_); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

// --- TintTo ---

TintTo* TintTo::create(float d, const Color3B& color) { return createWithInit<TintTo>(d, color); }

bool TintTo::init(float d, const Color3B& color) {
    to_ = color;
    return initWithDuration(d);
}

TintTo* TintTo::clone() const { return create(duration_, to_); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    // The change is signed, so each channel can rise or fall independently of the others.
    auto mix = [t](uint8_t a, uint8_t b) { return toByte(a + (float(b) - float(a)) * t); };
    target_->setColor(Color3B(mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)));
}

// --- JumpBy / JumpTo ---

JumpBy* JumpBy::create(float d, const Vec2& delta, float height, int jumps) {
    return createWithInit<JumpBy>(d, delta, height, jumps);
}

bool JumpBy::init(float d, const Vec2& delta, float height, int jumps) {
    // A count below one makes init fail.
    if (jumps < 1) return false;
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(d);
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }
JumpBy* JumpBy::reverse() const { return create(duration_, -delta_, height_, jumps_); }

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    // frac is the progress within the current jump, and 4 * frac * (1 - frac) is an arc from 0 up
    // to 1 and back. With 2 jumps, t 0.25 gives frac 0.5, the top of the first jump. At t 1 frac
    // is 0, so the node lands exactly on delta_.
    float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    float y = height_ * 4 * frac * (1 - frac) + delta_.y * t;
    float x = delta_.x * t;
    // As in MoveBy, movement by others since the last update is kept by shifting the start.
    start_ += target_->getPosition() - previous_;
    previous_ = start_ + Vec2(x, y);
    target_->setPosition(previous_);
}

JumpTo* JumpTo::create(float d, const Vec2& position, float height, int jumps) {
    return createWithInit<JumpTo>(d, position, height, jumps);
}

bool JumpTo::init(float d, const Vec2& position, float height, int jumps) {
    end_ = position;
    // The delta stays zero until startWithTarget knows where the node is.
    return JumpBy::init(d, Vec2(), height, jumps);
}

// Clones from end_, since delta_ belongs to one run and its starting point.
JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - target->getPosition();
}

// --- BezierBy / BezierTo ---

BezierBy* BezierBy::create(float d, const BezierConfig& config) { return createWithInit<BezierBy>(d, config); }

bool BezierBy::init(float d, const BezierConfig& config) {
    config_ = config;
    return initWithDuration(d);
}

BezierBy* BezierBy::clone() const { return create(duration_, config_); }

// On one axis, controls 1 and 3 with end 4 become controls -1 and -3 with end -4: the control
// points swap places and all three are measured from the old end.
BezierBy* BezierBy::reverse() const {
    // The same path walked back from its end, relative to that end.
    BezierConfig r{config_.controlPoint2 - config_.endPosition, config_.controlPoint1 - config_.endPosition,
                   -config_.endPosition};
    return create(duration_, r);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void BezierBy::update(float t) {
    // The curve begins at 0 because the config is relative; start_ is added below.
    Vec2 p(cubicBezier(0, config_.controlPoint1.x, config_.controlPoint2.x, config_.endPosition.x, t),
           cubicBezier(0, config_.controlPoint1.y, config_.controlPoint2.y, config_.endPosition.y, t));
    start_ += target_->getPosition() - previous_;
    previous_ = start_ + p;
    target_->setPosition(previous_);
}

BezierTo* BezierTo::create(float d, const BezierConfig& config) { return createWithInit<BezierTo>(d, config); }

bool BezierTo::init(float d, const BezierConfig& config) {
    // The given points are kept apart because each start overwrites config_ with relative ones.
    absolute_ = config;
    return BezierBy::init(d, config);
}

BezierTo* BezierTo::clone() const { return create(duration_, absolute_); }

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    const Vec2& s = target->getPosition();
    // Always derived from absolute_, so a restart from another place still ends at the same point.
    // Taking it from config_ would subtract the position a second time.
    config_ = {absolute_.controlPoint1 - s, absolute_.controlPoint2 - s, absolute_.endPosition - s};
}

}  // namespace engine
