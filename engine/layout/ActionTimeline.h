#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/SmallPool.h"
#include "engine/base/Types.h"

namespace engine {

class Node;

// How a keyframe moves on to the next one.
enum class TimelineEase {
    Linear, Hold,
    SineIn, SineOut, SineInOut, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut, QuintIn, QuintOut, QuintInOut, ExpoIn, ExpoOut, ExpoInOut,
    CircIn, CircOut, CircInOut, BackIn, BackOut, BackInOut, ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
};

// The eased progress for t in [0, 1]; Hold stays at 0 until the next key.
float applyTimelineEase(TimelineEase ease, float t);
// The format's name of an ease ("sineOut"); false for an unknown name.
bool timelineEaseFromName(const std::string& name, TimelineEase& ease);

enum class TimelineProperty { Position, Scale, Rotation, Opacity, Visible, Color, Frame };

struct TimelineKey {
    int frame = 0;
    // Position and scale use x, y; rotation and opacity x; colour x, y, z as r, g, b;
    // visible x as 0 or 1; a sprite frame uses text.
    float x = 0, y = 0, z = 0;
    std::string text{};
    TimelineEase ease = TimelineEase::Linear;
};

// The keys of one property of one node, sorted by frame. `path` names the node from the
// node the timeline runs on, one direct child name a step; empty for that node itself.
struct TimelineTrack {
    std::vector<std::string> path;
    TimelineProperty property = TimelineProperty::Position;
    std::vector<TimelineKey> keys;
};

struct TimelineData {
    int duration = 0;  // last frame of the file's timeline
    std::vector<TimelineTrack> tracks;
};

// A layout's animation, run as an action on a node (node->runAction(timeline)). It stays
// on the node after a play ends, so later plays reuse it; it ends only when the node's
// actions are stopped. Tracks bind by name path when the action starts and again at each
// goto, so a timeline from one file drives any tree that has the same names; a path that
// names no node is skipped. Frames run at 60 a second and a frame's values are set when
// the play reaches it; there is no end callback (callers wait frames / 60 seconds).
class ActionTimeline : public Action {
public:
    static ActionTimeline* create(std::shared_ptr<const TimelineData> data);
    bool init(std::shared_ptr<const TimelineData> data);

    // Plays start..end once (stopping on end) or looped. A loop runs start..end-1 and wraps,
    // end standing for the same picture as start; a loop of one frame holds it.
    void gotoFrameAndPlay(int startFrame, int endFrame, bool loop);
    // Plays from startFrame to the end of the file's timeline.
    void gotoFrameAndPlay(int startFrame, bool loop);
    // Shows one frame and stops there.
    void gotoFrameAndPause(int frame);
    bool isPlaying() const { return playing_; }
    int getCurrentFrame() const;
    int getStartFrame() const { return start_; }
    int getEndFrame() const { return end_; }
    bool isLooping() const { return loop_; }
    // Last frame of the file's timeline.
    int getDuration() const { return data_ ? data_->duration : 0; }

    ActionTimeline* clone() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

private:
    void bind();
    void applyFrame(int frame);

    std::shared_ptr<const TimelineData> data_;
    // Per track; null when the path names no node. Pool room: a timeline starts with its effect.
    std::vector<Node*, smallpool::Allocator<Node*>> bound_;
    // Nodes below the target are held while bound, as code may take them out of the tree
    // meanwhile; the target itself is not, as it owns this action.
    std::vector<RefPtr<Node>, smallpool::Allocator<RefPtr<Node>>> held_;
    double time_ = 0;  // in frames
    int start_ = 0, end_ = 0;
    bool loop_ = false;
    bool playing_ = false;
    bool positioned_ = false;  // a goto was asked for
};

}  // namespace engine
