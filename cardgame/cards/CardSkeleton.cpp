#include "cardgame/cards/CardSkeleton.h"

#include "engine/base/Ref.h"
#include "engine/sprites/Sprite.h"

namespace peaks::cardgame {

CardSkeleton* CardSkeleton::create(const std::string& skelFile, const std::string& atlasFile, float scale) {
    return engine::createWithInit<CardSkeleton>(skelFile, atlasFile, scale);
}

bool CardSkeleton::init(const std::string& skelFile, const std::string& atlasFile, float scale) {
    if (!PlaceholderNode::init("skeleton", skelFile, atlasFile)) return false;
    setScale(scale);
    return true;
}

void CardSkeleton::showPicture(const std::string& frame, const engine::Vec2& offset) {
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    if (picture == nullptr) return;
    picture->setPosition(offset);
    addChild(picture);
}

void CardSkeleton::setAnimation(const std::string& name, bool loop) {
    // A new animation drops what was queued behind the old one.
    for (int i = 0; i < queued_; ++i) unschedule("queued" + std::to_string(i));
    queued_ = 0;
    animation_ = name;
    loop_ = loop;
}

void CardSkeleton::addAnimation(const std::string& name, bool loop, float delay) {
    const std::string key = "queued" + std::to_string(queued_++);
    scheduleOnce(
        [this, name, loop](float) {
            animation_ = name;
            loop_ = loop;
        },
        delay, key);
}

}  // namespace peaks::cardgame
