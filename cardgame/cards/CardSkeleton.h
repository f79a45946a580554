#pragma once
#include <string>

#include "engine/layout/PlaceholderNode.h"

namespace peaks::cardgame {

// A skeletal animation on a card (sandglass, wheat, woodpecker, mole). The engine has no
// skeleton runtime yet, so this keeps the files and the animation asked for and draws
// nothing; the card code drives it exactly as it would drive the runtime's node.
class CardSkeleton : public engine::PlaceholderNode {
public:
    static CardSkeleton* create(const std::string& skelFile, const std::string& atlasFile, float scale);
    bool init(const std::string& skelFile, const std::string& atlasFile, float scale);

    // Starts an animation at once, replacing what plays.
    void setAnimation(const std::string& name, bool loop);
    // Starts an animation `delay` seconds from now, after what plays.
    void addAnimation(const std::string& name, bool loop, float delay);

    // Draws a picture of the creature in the stand-in's place until a skeleton runtime draws it.
    void showPicture(const std::string& frame, const engine::Vec2& offset = engine::Vec2::ZERO);

    const std::string& getAnimation() const { return animation_; }
    bool isLooping() const { return loop_; }

private:
    std::string animation_;
    bool loop_ = false;
    int queued_ = 0;
};

}  // namespace peaks::cardgame
