/*
 * Plays named animations on a child skeleton when both files exist, and otherwise records the
 * requested name and loop flag. init settles which of the two applies, and the other methods
 * branch on whether skeleton_ is null. Without a skeleton, the queue is a set of scheduled
 * callbacks that overwrite the record when their delay runs out.
 */
#include "cardgame/cards/CardSkeleton.h"

#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"

namespace peaks::cardgame {

CardSkeleton* CardSkeleton::create(const std::string& skelFile, const std::string& atlasFile, float scale) {
    return engine::createWithInit<CardSkeleton>(skelFile, atlasFile, scale);
}

bool CardSkeleton::init(const std::string& skelFile, const std::string& atlasFile, float scale) {
    if (!PlaceholderNode::init("skeleton", skelFile, atlasFile)) return false;
    setScale(scale);
    auto* files = engine::FileUtils::getInstance();
    // Missing files still end in true, so the caller gets a node it can drive.
    if (files->isFileExist(skelFile) && files->isFileExist(atlasFile)) {
        skeleton_ = engine::SkeletonAnimation::createWithFile(skelFile, atlasFile);
        if (skeleton_ != nullptr) addChild(skeleton_);
    }
    return true;
}

void CardSkeleton::setAnimation(const std::string& name, bool loop) {
    if (skeleton_ != nullptr) {
        skeleton_->setAnimation(0, name, loop);
        return;
    }
    // A new animation drops what was queued behind the old one.
    for (int i = 0; i < queued_; ++i) unschedule("queued" + std::to_string(i));
    queued_ = 0;
    animation_ = name;
    loop_ = loop;
}

void CardSkeleton::addAnimation(const std::string& name, bool loop, float delay) {
    if (skeleton_ != nullptr) {
        skeleton_->addAnimation(0, name, loop, delay);
        return;
    }
    // The rising counter gives each callback its own key (queued0, queued1), which setAnimation
    // rebuilds to unschedule them.
    const std::string key = "queued" + std::to_string(queued_++);
    scheduleOnce(
        [this, name, loop](float) {
            animation_ = name;
            loop_ = loop;
        },
        delay, key);
}

std::string CardSkeleton::getAnimation() const {
    return skeleton_ != nullptr ? skeleton_->getCurrentAnimationName(0) : animation_;
}

bool CardSkeleton::isLooping() const {
    if (skeleton_ == nullptr) return loop_;
    // With no current entry on track 0, the answer is not looping.
    const engine::TrackEntry* entry = skeleton_->getCurrent(0);
    return entry != nullptr && entry->getLoop();
}

}  // namespace peaks::cardgame
