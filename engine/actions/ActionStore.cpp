#include "engine/actions/ActionStore.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionMath.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

constexpr double kEpsilon = FiniteTimeAction::kFrameEpsilon;

template <class T>
const T* exactly(const Action* a) {
    return a && typeid(*a) == typeid(T) ? static_cast<const T*>(a) : nullptr;
}

// Room for parts made with the store: the first busy frame of a process (a whole stock moving
// at once) finds it ready instead of growing the array.
constexpr size_t kPartsMade = 1024;
// Gaps are closed before the parts array grows once they are this share of it or more.
constexpr size_t kGapShare = 4;
constexpr double kNever = -std::numeric_limits<double>::infinity();
// Records ahead whose nodes are fetched: far enough for a line from the shared cache to come
// while the frames between take their few instructions.
constexpr size_t kAhead = 32;

// The objects' progressAt, over the running part's length.
float progress(float duration, double elapsed) {
    if (duration <= 0 || elapsed + kEpsilon >= duration) return 1.0f;
    return static_cast<float>(elapsed / duration);
}

}  // namespace

// Flattening: a leaf or a sequence of leaves is one cycle of parts. Only the built-in classes
// themselves are read; a subclass may step differently and keeps its object.
struct ActionStore::Reader {
    static bool leaf(const Action* a, ActionStore::Part& p) {
        using Kind = ActionStore::Kind;
        if (auto* m = exactly<MoveBy>(a)) {
            p.kind = Kind::MoveBy;
            p.value = m->delta_;
        } else if (auto* m = exactly<MoveTo>(a)) {
            p.kind = Kind::MoveTo;
            p.value = m->end_;
        } else if (auto* s = exactly<ScaleTo>(a)) {
            p.kind = Kind::ScaleTo;
            p.value = Vec2(s->endX_, s->endY_);
        } else if (auto* s = exactly<ScaleBy>(a)) {
            p.kind = Kind::ScaleBy;
            p.value = Vec2(s->endX_, s->endY_);
        } else if (exactly<FadeTo>(a) || exactly<FadeIn>(a) || exactly<FadeOut>(a)) {
            p.kind = Kind::FadeTo;
            p.value = Vec2(static_cast<const FadeTo*>(a)->to_, 0);
        } else if (auto* r = exactly<RotateTo>(a); r && !r->is3D_) {
            p.kind = Kind::RotateTo;
            p.value = Vec2(r->end_.z, 0);
        } else if (auto* r = exactly<RotateBy>(a); r && !r->is3D_) {
            p.kind = Kind::RotateBy;
            p.value = Vec2(r->delta_.z, 0);
        } else if (auto* t = exactly<TintTo>(a)) {
            p.kind = Kind::TintTo;
            p.color = t->to_;
        } else if (exactly<DelayTime>(a)) {
            p.kind = Kind::Delay;
        } else {
            return false;
        }
        p.duration = static_cast<const FiniteTimeAction*>(a)->getDuration();
        return true;
    }

    static bool cycle(const Action* a, std::vector<ActionStore::Part>& parts) {
        ActionStore::Part p;
        if (leaf(a, p)) {
            parts.push_back(p);
            return true;
        }
        const auto* seq = exactly<Sequence>(a);
        if (!seq) return false;
        double end = 0;
        for (const auto& sp : seq->parts_) {
            if (!leaf(sp.action, p)) return false;
            // A part whose length changed since the sequence was made keeps the object path.
            const double begin = end;
            end += p.duration;
            if (sp.begin != begin || sp.end != end) return false;
            parts.push_back(p);
        }
        return true;
    }

    // The whole action: its cycle, how it repeats and the length of a cycle.
    static bool action(const Action* a, std::vector<ActionStore::Part>& parts, ActionStore::Mode& mode,
                       uint32_t& times, double& cycleLength) {
        if (auto* forever = exactly<RepeatForever>(a)) {
            mode = ActionStore::Mode::Forever;
            cycleLength = forever->inner_->getDuration();
            return cycle(forever->inner_, parts);
        }
        if (auto* repeat = exactly<Repeat>(a)) {
            if (repeat->times_ == 0) return false;
            mode = ActionStore::Mode::Repeat;
            times = repeat->times_;
            cycleLength = repeat->inner_->getDuration();
            return cycle(repeat->inner_, parts);
        }
        mode = ActionStore::Mode::Once;
        cycleLength = 0;
        return cycle(a, parts);
    }
};

ActionStore::ActionStore() {
    hot_.reserve(1024);
    cold_.reserve(1024);
    pendingHot_.reserve(64);
    pendingCold_.reserve(64);
    parts_.reserve(kPartsMade);
}

ActionStore::~ActionStore() = default;

bool ActionStore::tryAdd(Action* action, Node* target, bool paused) {
    // The usual sequences are short: a full array with gaps enough is closed up rather than grown.
    constexpr size_t kRoom = 16;
    if (!stepping_ && parts_.size() + kRoom > parts_.capacity() && deadParts_ * kGapShare >= parts_.size())
        compactParts();
    Cold c;
    const size_t first = parts_.size();
    if (!Reader::action(action, parts_, c.mode, c.times, c.cycle) || parts_.size() == first) {
        parts_.resize(first);
        return false;
    }
    c.first = static_cast<uint32_t>(first);
    c.count = static_cast<uint32_t>(parts_.size() - first);
    Hot h;
    h.target = target;
    h.flags = paused ? kPaused : 0;
    c.handle = action;
    // Reads the first part's start values now, as the object did when it was started.
    startCycle(h, c);
    rebound(h, c);
    action->flatSlot_ = static_cast<long>(hot_.size() + pendingHot_.size());
    if (stepping_) {
        pendingHot_.push_back(h);
        pendingCold_.push_back(std::move(c));
    } else {
        hot_.push_back(h);
        cold_.push_back(std::move(c));
    }
    return true;
}

bool ActionStore::find(const Action* action, Hot*& hot, Cold*& cold) {
    if (!action || action->flatSlot_ < 0) return false;
    const auto slot = static_cast<size_t>(action->flatSlot_);
    if (slot < hot_.size()) {
        hot = &hot_[slot];
        cold = &cold_[slot];
        return true;
    }
    if (slot - hot_.size() >= pendingHot_.size()) return false;
    hot = &pendingHot_[slot - hot_.size()];
    cold = &pendingCold_[slot - hot_.size()];
    return true;
}

void ActionStore::remove(Action* action) {
    Hot* h;
    Cold* c;
    if (!find(action, h, c) || (h->flags & kDead)) return;
    h->flags |= kDead;
    c->handle->flatSlot_ = -1;
    c->handle = nullptr;
    h->target = nullptr;
    // Its parts stay in place, a gap, until the next closing up.
    deadParts_ += c->count;
    ++dead_;
}

void ActionStore::setPaused(Action* action, bool paused) {
    Hot* h;
    Cold* c;
    if (!find(action, h, c)) return;
    h->flags = static_cast<uint8_t>(paused ? h->flags | kPaused : h->flags & ~kPaused);
}

void ActionStore::step(float dt, std::vector<Action*>& finished) {
    // Compacting moves records, so it waits for here, where none is being stepped.
    if (dead_ * 2 > hot_.size()) compact();
    stepping_ = true;
    const size_t count = hot_.size();
    // Records added meanwhile go to the pending arrays: these stay where they are.
    Hot* const hot = hot_.data();
    Cold* const cold = cold_.data();
    const double delta = dt;
    // Most frames only move a record's running part on: the same tests as advance() makes on
    // its way to that part, taken here at once (a part of no length never comes here). Runs of
    // such records are stepped in a loop that calls nothing out of line, so it keeps its values
    // in registers; it stops at the first record whose part ends, which advance() then takes.
    auto moveOn = [&](size_t i, size_t end, bool fetch) __attribute__((always_inline)) {
        for (; i < end; ++i) {
            // Nodes are scattered on the heap: fetch the first line of those records ahead.
            if (fetch) __builtin_prefetch(hot[i + kAhead].target, 1);
            Hot& h = hot[i];
            if (h.flags & kIdle) continue;
            const double elapsed = h.elapsed + delta;
            if (!(elapsed + kEpsilon < h.bound)) break;
            h.elapsed = elapsed;
            const double inPart = elapsed - h.begin;
            apply(h, cold[i], inPart + kEpsilon >= h.duration ? 1.0f : static_cast<float>(inPart / h.duration));
        }
        return i;
    };
    // The records whose nodes can still be fetched ahead, then the last few: the first range
    // takes no test for the end of the array.
    const size_t fetched = count > kAhead ? count - kAhead : 0;
    for (size_t i = 0; i < count;) {
        const bool ahead = i < fetched;
        const size_t end = ahead ? fetched : count;
        i = ahead ? moveOn(i, end, true) : moveOn(i, end, false);
        if (i == end) continue;
        Hot& h = hot[i];
        h.elapsed += delta;
        advance(h, cold[i]);
        if ((h.flags & (kDone | kDead)) == kDone) finished.push_back(cold[i].handle);
        ++i;
    }
    stepping_ = false;
    for (size_t i = 0; i < pendingHot_.size(); ++i) {
        hot_.push_back(pendingHot_[i]);
        cold_.push_back(std::move(pendingCold_[i]));
    }
    pendingHot_.clear();
    pendingCold_.clear();
}

void ActionStore::compact() {
    size_t w = 0;
    for (size_t i = 0; i < hot_.size(); ++i) {
        if (hot_[i].flags & kDead) continue;
        if (w != i) {
            hot_[w] = hot_[i];
            cold_[w] = std::move(cold_[i]);
        }
        cold_[w].handle->flatSlot_ = static_cast<long>(w);
        ++w;
    }
    hot_.resize(w);
    cold_.resize(w);
    dead_ = 0;
}

// Records are appended in the order their parts are, and neither compaction reorders them, so
// each live run moves down (or stays) and the array is closed up in place.
void ActionStore::compactParts() {
    size_t w = 0;
    auto close = [&](std::vector<Hot>& hot, std::vector<Cold>& cold) {
        for (size_t i = 0; i < cold.size(); ++i) {
            Cold& c = cold[i];
            if (hot[i].flags & kDead) {
                c.count = 0;
                continue;
            }
            if (c.first != w) std::copy(parts_.begin() + c.first, parts_.begin() + c.first + c.count, parts_.begin() + w);
            c.first = static_cast<uint32_t>(w);
            w += c.count;
        }
    };
    close(hot_, cold_);
    close(pendingHot_, pendingCold_);
    parts_.resize(w);
    deadParts_ = 0;
}

// Where the frames that only move the running part on end: the tests step() takes at once.
void ActionStore::rebound(Hot& h, Cold& c) const {
    h.bound = kNever;
    if (!c.started || (h.flags & (kDone | kDead)) || h.duration <= 0) return;
    switch (c.mode) {
        case Mode::Once:
            h.bound = c.end;
            return;
        case Mode::Repeat: {
            // The running part's end and start counted from the first cycle's start, so the
            // frames in between read the hot record alone.
            const double base = c.loops * c.cycle;
            h.begin = base + c.begin;
            if (c.cycle > 0) h.bound = std::min((c.loops + 1) * c.cycle, base + c.end);
            return;
        }
        case Mode::Forever:
            // Below both the cycle's end and the part's: a NaN end never takes the short way.
            if (c.cycle > 0 && c.end == c.end) h.bound = std::min(c.cycle, c.end);
            return;
    }
}

// The same steps as the objects: a sequence's ActionInterval::step, Repeat::seekParts and
// RepeatForever::step, over the flattened parts.
[[gnu::flatten]] void ActionStore::advance(Hot& h, Cold& c) {
    const uint32_t count = c.count;
    switch (c.mode) {
        case Mode::Once:
            seekCycle(h, c, h.elapsed);
            if (c.current >= count) h.flags |= kDone;
            break;
        case Mode::Repeat: {
            const double d = c.cycle;
            while (c.loops < c.times && (d <= 0 || h.elapsed + kEpsilon >= (c.loops + 1) * d)) {
                seekCycle(h, c, d);
                if (h.flags & kDead) return;
                if (++c.loops < c.times) startCycle(h, c);
            }
            if (c.loops < c.times) seekCycle(h, c, h.elapsed - c.loops * d);
            if (c.loops >= c.times) h.flags |= kDone;
            break;
        }
        case Mode::Forever: {
            const double d = c.cycle;
            if (d > 0 && h.elapsed + kEpsilon < d) {
                seekCycle(h, c, h.elapsed);
                break;
            }
            if (d <= 0) {
                // A zero-length cycle runs once a frame.
                seekCycle(h, c, 0);
                if (h.flags & kDead) return;
                startCycle(h, c);
                h.elapsed = 0;
                break;
            }
            while (h.elapsed + kEpsilon >= d) {
                seekCycle(h, c, d);
                if (h.flags & kDead) return;
                startCycle(h, c);
                h.elapsed = std::max(0.0, h.elapsed - d);
            }
            seekCycle(h, c, h.elapsed);
            break;
        }
    }
    rebound(h, c);
}

// Sequence::seekOn: ends parts up to `elapsed` and starts the ones that follow.
void ActionStore::seekCycle(Hot& h, Cold& c, double elapsed) {
    while (c.current < c.count) {
        if (!c.started) startPart(h, c);
        if (elapsed + kEpsilon < c.end) {
            apply(h, c, progress(h.duration, elapsed - c.begin));
            return;
        }
        apply(h, c, 1.0f);
        if (h.flags & kDead) return;
        ++c.current;
        c.started = false;
    }
}

void ActionStore::startCycle(Hot& h, Cold& c) {
    c.current = 0;
    startPart(h, c);
}

void ActionStore::startPart(Hot& h, Cold& c) {
    const Part& p = part(c);
    c.started = true;
    // Each part starts where the one before it ended.
    c.begin = c.current == 0 ? 0.0 : c.end;
    c.end = c.begin + p.duration;
    h.begin = c.begin;
    h.duration = p.duration;
    h.kind = p.kind;
    Node* n = h.target;
    switch (p.kind) {
        case Kind::MoveBy:
            h.start = h.previous = n->getPosition();
            h.delta = p.value;
            break;
        case Kind::MoveTo:
            h.start = h.previous = n->getPosition();
            h.delta = p.value - n->getPosition();
            break;
        case Kind::ScaleTo:
        case Kind::ScaleBy: {
            const float sx = n->getScaleX(), sy = n->getScaleY();
            h.start = Vec2(sx, sy);
            h.delta = p.kind == Kind::ScaleTo ? Vec2(p.value.x - sx, p.value.y - sy)
                                              : Vec2(sx * p.value.x - sx, sy * p.value.y - sy);
            break;
        }
        case Kind::FadeTo:
            // The object's arithmetic, its first steps taken once.
            h.start.x = n->getOpacity();
            h.delta.x = float(static_cast<uint8_t>(p.value.x)) - h.start.x;
            break;
        case Kind::RotateTo:
            actionmath::turnTo(n->getRotation3D().z, p.value.x, h.start.x, h.delta.x);
            break;
        case Kind::RotateBy:
            h.start.x = n->getRotation3D().z;
            h.delta.x = p.value.x;
            break;
        case Kind::TintTo:
            c.fromColor = n->getColor();
            c.toColor = p.color;
            break;
        case Kind::Delay:
            break;
    }
}

inline void ActionStore::apply(Hot& h, const Cold& c, float t) {
    Node* n = h.target;
    switch (h.kind) {
        case Kind::MoveBy:
        case Kind::MoveTo: {
            // Takes over whatever else moved the node since this part's last frame. Worked
            // out in locals: reading back what was just stored stalls the store.
            Vec2 start = h.start;
            start += n->getPosition() - h.previous;
            const Vec2 next = start + h.delta * t;
            h.start = start;
            h.previous = next;
            n->setPosition(next);
            break;
        }
        case Kind::ScaleTo:
        case Kind::ScaleBy:
            n->setScale(h.start.x + h.delta.x * t, h.start.y + h.delta.y * t);
            break;
        case Kind::FadeTo:
            n->setOpacity(actionmath::toByte(h.start.x + h.delta.x * t));
            break;
        case Kind::RotateTo:
        case Kind::RotateBy:
            n->setRotation(h.start.x + h.delta.x * t);
            break;
        case Kind::TintTo: {
            auto mix = [t](uint8_t a, uint8_t b) { return actionmath::toByte(a + (float(b) - float(a)) * t); };
            const Color3B& from = c.fromColor;
            const Color3B& to = c.toColor;
            n->setColor(Color3B(mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)));
            break;
        }
        case Kind::Delay:
            break;
        default:
            // Every record is made with one of the kinds above.
            __builtin_unreachable();
    }
}

}  // namespace engine
