#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

class Action;
class Node;

// The action manager's flat path. The built-in interval actions (move, scale, fade, rotate,
// delay, tint) alone, in a sequence, repeated or repeated forever are run here as plain
// records stepped in one loop, instead of through their objects; the action object stays the
// handle that screens hold, tag and stop. The values set match the objects' own.
class ActionStore {
public:
    ActionStore();
    ~ActionStore();
    ActionStore(const ActionStore&) = delete;
    ActionStore& operator=(const ActionStore&) = delete;

    // Starts the action as a record when it is made only of built-in parts; false otherwise
    // (the caller then steps the object). The action must already be started on the target.
    bool tryAdd(Action* action, Node* target, bool paused);
    // The record ends at once; its action is no longer referred to.
    void remove(Action* action);
    void setPaused(Action* action, bool paused);

    // Steps every record; actions that ended are appended to `finished`, for the manager to
    // remove. Records added meanwhile wait for the next step.
    void step(float dt, std::vector<Action*>& finished);
    size_t size() const { return hot_.size() + pendingHot_.size() - dead_; }

    enum class Kind : uint8_t { Delay, MoveBy, MoveTo, ScaleTo, ScaleBy, FadeTo, RotateTo, RotateBy, TintTo };
    // One part of a cycle; where it starts and ends in the cycle is summed from the durations
    // of the parts before it, as a sequence sums them.
    struct Part {
        Vec2 value;  // delta, end position, end scale, factor; x: angle, opacity
        float duration = 0;
        Kind kind = Kind::Delay;
        Color3B color;
    };
    static_assert(sizeof(Part) == 16, "four parts a cache line");
    enum class Mode : uint8_t { Once, Repeat, Forever };

private:
    struct Reader;
    enum Flags : uint8_t { kPaused = 1, kDone = 2, kDead = 4 };
    static constexpr uint8_t kIdle = kPaused | kDone | kDead;

    // What every frame reads and writes, one cache line a record: most frames only move
    // the running part on, and touch nothing else but the node.
    struct alignas(64) Hot {
        Node* target = nullptr;
        double elapsed = 0;
        // The running part moves on without a hand-over while elapsed (plus the frame
        // epsilon) stays below this; minus infinity sends every frame the long way.
        double bound = 0;
        double begin = 0;  // the running part's start in the cycle (Repeat: in the whole run)
        float duration = 0;
        Kind kind = Kind::Delay;
        uint8_t flags = 0;
        // Moves, scales, turns; a fade keeps its start and change of opacity in the x's.
        Vec2 start, previous, delta;
    };
    static_assert(sizeof(Hot) == 64, "a record's hot part is one cache line");

    // Read when a part or a cycle ends, kept beside the hot array at the same index: one more
    // cache line, and the parts, which lie in record order in one array.
    struct alignas(64) Cold {
        Action* handle = nullptr;
        double cycle = 0;      // length of one cycle
        double begin = 0;      // the running part's start in the cycle
        double end = 0;        // and its end
        uint32_t first = 0;    // where its cycle's parts start in parts_
        uint32_t count = 0;    // parts in one cycle
        uint32_t current = 0;  // the running part
        uint32_t loops = 0;    // cycles ended (Repeat)
        uint32_t times = 0;    // cycles in all (Repeat)
        Mode mode = Mode::Once;
        bool started = false;  // the current part has read its start values
        Color3B fromColor, toColor;
    };
    static_assert(sizeof(Cold) == 64, "a record's cold part is one cache line");

    bool find(const Action* action, Hot*& hot, Cold*& cold);
    // One frame of a record whose elapsed time has been moved on.
    void advance(Hot& h, Cold& c);
    void seekCycle(Hot& h, Cold& c, double elapsed);
    void startCycle(Hot& h, Cold& c);
    void startPart(Hot& h, Cold& c);
    void rebound(Hot& h, Cold& c) const;
    [[gnu::always_inline]] static inline void apply(Hot& h, const Cold& c, float t);
    const Part& part(const Cold& c) const { return parts_[c.first + c.current]; }
    void compact();
    // Closes the gaps ended records left in parts_, keeping the record order.
    void compactParts();

    std::vector<Hot> hot_;
    std::vector<Cold> cold_;
    // Added during a step; appended after it.
    std::vector<Hot> pendingHot_;
    std::vector<Cold> pendingCold_;
    // The cycles of all records, each a run of parts in the order of its record, so a frame
    // where many parts end reads them in one sweep. Ended records leave gaps until the array
    // would have to grow.
    std::vector<Part> parts_;
    size_t deadParts_ = 0;
    size_t dead_ = 0;
    bool stepping_ = false;
};

}  // namespace engine
