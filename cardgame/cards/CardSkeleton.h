#pragma once
#include <string>

#include "engine/layout/PlaceholderNode.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace peaks::cardgame {

// A skeletal animation on a card (sandglass, wheat, woodpecker, mole). It draws the skeleton
// as a child when its files are in the assets; without them it only keeps the files and the
// animation asked for, so the card code drives it the same either way.
class CardSkeleton : public engine::PlaceholderNode {
public:
    static CardSkeleton* create(const std::string& skelFile, const std::string& atlasFile, float scale);
    bool init(const std::string& skelFile, const std::string& atlasFile, float scale);

    // Starts an animation at once, replacing what plays.
    void setAnimation(const std::string& name, bool loop);
    // Queues an animation to start `delay` seconds after the one before it started (from now
    // when nothing plays, and always from now without the skeleton's files).
    void addAnimation(const std::string& name, bool loop, float delay);

    // The animation playing ("" before any).
    std::string getAnimation() const;
    bool isLooping() const;
    // nullptr when the skeleton's files are missing.
    engine::SkeletonAnimation* getSkeleton() const { return skeleton_; }

private:
    engine::SkeletonAnimation* skeleton_ = nullptr;
    // Without a skeleton: what was asked, and the queue as scheduled callbacks.
    std::string animation_;
    bool loop_ = false;
    int queued_ = 0;
};

}  // namespace peaks::cardgame
