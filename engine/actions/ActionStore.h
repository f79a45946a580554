#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

class Action;
class Node;

// The action manager's flat path. The built-in interval actions (move, scale, fade, rotate,
// delay, tint) alone, in a sequence, repeated or repeated forever are run here as plain
// records stepped in one loop, instead of through their objects; the action object stays the
// handle that screens hold, tag and stop. Records keep the running part's settings inline,
// so a frame touches only the record and its node. The values set match the objects' own.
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
    size_t size() const { return runs_.size() + pending_.size() - dead_; }

    enum class Kind : uint8_t { Delay, MoveBy, MoveTo, ScaleTo, ScaleBy, FadeTo, RotateTo, RotateBy, TintTo };
    struct Part {
        Kind kind = Kind::Delay;
        float duration = 0;
        double begin = 0, end = 0;  // seconds from the start of the cycle
        Vec2 value;                 // delta, end position, end scale, factor; x: angle, opacity
        Color3B color;
    };
    enum class Mode : uint8_t { Once, Repeat, Forever };

private:
    struct Reader;
    // What a frame reads comes first: with the running part inline, a frame that only moves
    // a part on touches the first two cache lines of the record and the node.
    struct Run {
        bool started = false;  // the current part has read its start values
        bool paused = false;
        bool done = false;
        bool dead = false;
        Mode mode = Mode::Once;
        uint8_t fromOpacity = 0;
        Color3B from;
        Node* target = nullptr;
        double elapsed = 0;
        double cycle = 0;  // length of one cycle
        Part part;         // the running part, copied in when it starts
        Vec2 start, previous, delta;
        // Read when a part or a cycle ends.
        uint32_t count = 0;    // parts in one cycle
        uint32_t current = 0;  // the running part
        uint32_t loops = 0;    // cycles ended (Repeat)
        uint32_t times = 0;    // cycles in all (Repeat)
        Action* handle = nullptr;
        std::unique_ptr<Part[]> parts;
    };

    Run* find(const Action* action);
    // One frame of a record whose elapsed time has been moved on.
    void advance(Run& r);
    void seekCycle(Run& r, double elapsed);
    void startCycle(Run& r);
    void startPart(Run& r);
    void apply(Run& r, float t);
    void compact();

    std::vector<Run> runs_;
    // Added during a step; appended after it.
    std::vector<Run> pending_;
    size_t dead_ = 0;
    bool stepping_ = false;
};

}  // namespace engine
