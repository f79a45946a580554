#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonRig.h"

namespace engine {

// One animation playing or waiting on a track. Owned by its skeleton: valid while it is
// the current or a queued entry of its track.
class Label;

class TrackEntry {
public:
    const std::string& getAnimationName() const { return name_; }
    float getDuration() const { return duration_; }
    bool getLoop() const { return loop_; }
    // Seconds to wait, counted from the start of the entry before it (from now for the
    // first entry of an empty track).
    float getDelay() const { return delay_; }
    // Seconds played since the entry started.
    float getTrackTime() const { return trackTime_; }
    // Position in the animation: wraps when looping, holds at the end otherwise.
    float getAnimationTime() const;
    // Played to its end at least once.
    bool isComplete() const { return trackTime_ >= duration_; }

private:
    friend class SkeletonAnimation;
    std::string name_;
    float duration_ = 0;
    bool loop_ = false;
    float delay_ = 0;
    float trackTime_ = 0;
};

// A stand-in for a skeletal animation: a ".skel" file (docs/skeleton-format.md) names the
// animations and their lengths and keeps the animation clock of each track. A file with parts
// draws them moved by the animations playing; otherwise the node shows the skeleton's picture
// (or a placeholder box) with the name of the animation playing. A missing or damaged file
// gives a node without animations that draws a placeholder.
class SkeletonAnimation : public Node {
public:
    static constexpr Size kDefaultSize{100, 100};

    // `scale` scales the skeleton's own size (its picture), not the node.
    static SkeletonAnimation* createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                             float scale = 1.0f);
    bool init(const std::string& skeletonFile, const std::string& atlasFile, float scale);

    // Replaces what the track plays and drops its queue. An unknown name changes nothing
    // and gives nullptr.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    // Queues an animation. It starts `delay` seconds after the start of the entry before it;
    // a delay <= 0 starts it at the end of that entry (of its current loop when looping),
    // plus the delay. On an empty track it starts after `delay` seconds.
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay);
    TrackEntry* getCurrent(int track = 0) const;
    // "" when the track plays nothing.
    std::string getCurrentAnimationName(int track = 0) const;
    void clearTracks();
    void clearTrack(int track = 0);

    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // In the order of the file.
    const std::vector<std::string>& getAnimationNames() const { return names_; }
    bool hasAnimation(const std::string& name) const { return durations_.count(name) != 0; }
    // Seconds; 0 for an unknown name.
    float getAnimationDuration(const std::string& name) const;
    bool isLoaded() const { return loaded_; }
    // The moving parts, drawn as child sprites; empty for a file without parts.
    const SkeletonRig& getRig() const { return rig_; }
    bool hasParts() const { return !rig_.empty(); }
    // The picture shown, or nullptr when the placeholder is drawn.
    Texture2D* getTexture() const { return texture_.get(); }
    // The box drawn around the node's origin (skeleton size times the load scale).
    const Size& getSkeletonSize() const { return size_; }
    // The name of the animation on track 0, drawn over the picture (made at the first
    // draw with an animation playing).
    Label* getNameLabel() const { return label_.get(); }

    void update(float dt) override;
    void draw(Renderer* renderer, const AffineTransform& transform) override;

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::vector<std::unique_ptr<TrackEntry>> queue;
        // Delay still to wait before the current entry's clock runs (empty-track start).
        float startDelay = 0;
    };
    bool readSkeleton(const std::string& fullPath);
    void loadImage(const std::string& image, const std::string& besideFile);
    std::unique_ptr<TrackEntry> makeEntry(const std::string& name, bool loop) const;

    bool loaded_ = false;
    std::string file_;
    std::vector<std::string> names_;
    std::map<std::string, float> durations_;
    std::map<int, Track> tracks_;
    float timeScale_ = 1.0f;
    Size size_ = kDefaultSize;
    RefPtr<Texture2D> texture_;
    RefPtr<Label> label_;
    SkeletonRig rig_;
    // The animations posed this frame, by name; kept so a frame allocates nothing.
    std::vector<std::pair<std::string_view, float>> playing_;
};

}  // namespace engine
