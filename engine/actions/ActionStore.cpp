#include "engine/actions/ActionStore.h"

#include <algorithm>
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

float progress(const ActionStore::Part& p, double elapsed) {
    if (p.duration <= 0 || elapsed + kEpsilon >= p.duration) return 1.0f;
    return static_cast<float>(elapsed / p.duration);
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
        p.begin = 0;
        p.end = p.duration;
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
        for (const auto& sp : seq->parts_) {
            if (!leaf(sp.action, p)) return false;
            p.begin = sp.begin;
            p.end = sp.end;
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

ActionStore::ActionStore() { runs_.reserve(1024); }

ActionStore::~ActionStore() = default;

bool ActionStore::tryAdd(Action* action, Node* target, bool paused) {
    std::vector<Part> parts;
    Run r;
    if (!Reader::action(action, parts, r.mode, r.times, r.cycle) || parts.empty()) return false;
    r.target = target;
    r.handle = action;
    r.count = static_cast<uint32_t>(parts.size());
    r.parts = std::make_unique<Part[]>(parts.size());
    std::copy(parts.begin(), parts.end(), r.parts.get());
    r.paused = paused;
    // Reads the first part's start values now, as the object did when it was started.
    startCycle(r);
    action->flatSlot_ = static_cast<long>(runs_.size() + pending_.size());
    (stepping_ ? pending_ : runs_).push_back(std::move(r));
    return true;
}

ActionStore::Run* ActionStore::find(const Action* action) {
    if (!action || action->flatSlot_ < 0) return nullptr;
    const auto slot = static_cast<size_t>(action->flatSlot_);
    if (slot < runs_.size()) return &runs_[slot];
    return slot - runs_.size() < pending_.size() ? &pending_[slot - runs_.size()] : nullptr;
}

void ActionStore::remove(Action* action) {
    Run* r = find(action);
    if (!r || r->dead) return;
    r->dead = true;
    r->handle->flatSlot_ = -1;
    r->handle = nullptr;
    r->target = nullptr;
    ++dead_;
}

void ActionStore::setPaused(Action* action, bool paused) {
    if (Run* r = find(action)) r->paused = paused;
}

void ActionStore::step(float dt, std::vector<Action*>& finished) {
    // Compacting moves records, so it waits for here, where none is being stepped.
    if (dead_ * 2 > runs_.size()) compact();
    stepping_ = true;
    const size_t count = runs_.size();
    for (size_t i = 0; i < count; ++i) {
        // Nodes are scattered on the heap: fetch the first line of those a few records ahead.
        if (i + 8 < count) __builtin_prefetch(runs_[i + 8].target);
        Run& r = runs_[i];
        if (r.dead || r.paused || r.done) continue;
        r.elapsed += dt;
        // Most frames only move the running part on: the same tests as advance() makes on
        // its way to that part, taken here at once.
        double inCycle = r.elapsed;
        bool within = true;
        if (r.mode == Mode::Forever) {
            within = r.cycle > 0 && r.elapsed + kEpsilon < r.cycle;
        } else if (r.mode == Mode::Repeat) {
            within = r.cycle > 0 && r.elapsed + kEpsilon < (r.loops + 1) * r.cycle;
            inCycle = r.elapsed - r.loops * r.cycle;
        }
        if (within && r.started && inCycle + kEpsilon < r.part.end) {
            apply(r, progress(r.part, inCycle - r.part.begin));
            continue;
        }
        advance(r);
        if (r.done && !r.dead) finished.push_back(r.handle);
    }
    stepping_ = false;
    for (Run& r : pending_) runs_.push_back(std::move(r));
    pending_.clear();
}

void ActionStore::compact() {
    size_t w = 0;
    for (size_t i = 0; i < runs_.size(); ++i) {
        if (runs_[i].dead) continue;
        if (w != i) runs_[w] = std::move(runs_[i]);
        runs_[w].handle->flatSlot_ = static_cast<long>(w);
        ++w;
    }
    runs_.resize(w);
    dead_ = 0;
}

// The same steps as the objects: a sequence's ActionInterval::step, Repeat::seekParts and
// RepeatForever::step, over the flattened parts.
void ActionStore::advance(Run& r) {
    switch (r.mode) {
        case Mode::Once:
            seekCycle(r, r.elapsed);
            r.done = r.current >= r.count;
            return;
        case Mode::Repeat: {
            const double d = r.cycle;
            while (r.loops < r.times && (d <= 0 || r.elapsed + kEpsilon >= (r.loops + 1) * d)) {
                seekCycle(r, d);
                if (r.dead) return;
                if (++r.loops < r.times) startCycle(r);
            }
            if (r.loops < r.times) seekCycle(r, r.elapsed - r.loops * d);
            r.done = r.loops >= r.times;
            return;
        }
        case Mode::Forever: {
            const double d = r.cycle;
            if (d > 0 && r.elapsed + kEpsilon < d) {
                seekCycle(r, r.elapsed);
                return;
            }
            if (d <= 0) {
                // A zero-length cycle runs once a frame.
                seekCycle(r, 0);
                if (r.dead) return;
                startCycle(r);
                r.elapsed = 0;
                return;
            }
            while (r.elapsed + kEpsilon >= d) {
                seekCycle(r, d);
                if (r.dead) return;
                startCycle(r);
                r.elapsed = std::max(0.0, r.elapsed - d);
            }
            seekCycle(r, r.elapsed);
            return;
        }
    }
}

// Sequence::seekOn: ends parts up to `elapsed` and starts the ones that follow.
void ActionStore::seekCycle(Run& r, double elapsed) {
    while (r.current < r.count) {
        if (!r.started) startPart(r);
        if (elapsed + kEpsilon < r.part.end) {
            apply(r, progress(r.part, elapsed - r.part.begin));
            return;
        }
        apply(r, 1.0f);
        if (r.dead) return;
        ++r.current;
        r.started = false;
    }
}

void ActionStore::startCycle(Run& r) {
    r.current = 0;
    startPart(r);
}

void ActionStore::startPart(Run& r) {
    r.part = r.parts[r.current];
    r.started = true;
    Node* n = r.target;
    switch (r.part.kind) {
        case Kind::MoveBy:
            r.start = r.previous = n->getPosition();
            r.delta = r.part.value;
            break;
        case Kind::MoveTo:
            r.start = r.previous = n->getPosition();
            r.delta = r.part.value - n->getPosition();
            break;
        case Kind::ScaleTo:
        case Kind::ScaleBy: {
            const float sx = n->getScaleX(), sy = n->getScaleY();
            r.start = Vec2(sx, sy);
            r.delta = r.part.kind == Kind::ScaleTo ? Vec2(r.part.value.x - sx, r.part.value.y - sy)
                                                   : Vec2(sx * r.part.value.x - sx, sy * r.part.value.y - sy);
            break;
        }
        case Kind::FadeTo:
            r.fromOpacity = n->getOpacity();
            break;
        case Kind::RotateTo:
            actionmath::turnTo(n->getRotation3D().z, r.part.value.x, r.start.x, r.delta.x);
            break;
        case Kind::RotateBy:
            r.start.x = n->getRotation3D().z;
            r.delta.x = r.part.value.x;
            break;
        case Kind::TintTo:
            r.from = n->getColor();
            break;
        case Kind::Delay:
            break;
    }
}

void ActionStore::apply(Run& r, float t) {
    Node* n = r.target;
    switch (r.part.kind) {
        case Kind::MoveBy:
        case Kind::MoveTo: {
            // Takes over whatever else moved the node since this part's last frame.
            const Vec2& current = n->getPosition();
            r.start += current - r.previous;
            r.previous = r.start + r.delta * t;
            n->setPosition(r.previous);
            break;
        }
        case Kind::ScaleTo:
        case Kind::ScaleBy:
            n->setScale(r.start.x + r.delta.x * t, r.start.y + r.delta.y * t);
            break;
        case Kind::FadeTo: {
            const auto to = static_cast<uint8_t>(r.part.value.x);
            n->setOpacity(actionmath::toByte(r.fromOpacity + (float(to) - float(r.fromOpacity)) * t));
            break;
        }
        case Kind::RotateTo:
        case Kind::RotateBy:
            n->setRotation(r.start.x + r.delta.x * t);
            break;
        case Kind::TintTo: {
            auto mix = [t](uint8_t a, uint8_t b) { return actionmath::toByte(a + (float(b) - float(a)) * t); };
            const Color3B& to = r.part.color;
            n->setColor(Color3B(mix(r.from.r, to.r), mix(r.from.g, to.g), mix(r.from.b, to.b)));
            break;
        }
        case Kind::Delay:
            break;
    }
}

}  // namespace engine
