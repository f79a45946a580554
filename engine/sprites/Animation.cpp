/*
 * Builds frame sequences from given frames, cached frame names or image files, and keeps sequences
 * by name for reuse. The name and file routes both end in addSpriteFrame, which holds a counted
 * reference to the frame. The cache is one shared object that holds a reference to each animation
 * until its entry is replaced or removed, or the cache is destroyed.
 */
#include "engine/sprites/Animation.h"

#include "engine/base/Engine.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace engine {

namespace {
AnimationCache* gAnimations = nullptr;
}

Animation* Animation::create() { return createWithInit<Animation>(); }

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* a = create();
    // Null entries are skipped by addSpriteFrame, so the animation can end up with fewer frames
    // than the vector.
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->delayPerUnit_ = delayPerUnit;
    a->loops_ = loops;
    return a;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // Each frame starts at one unit: three frames with a delay per unit of 0.1 make a pass of 0.3.
    if (frame) frames_.push_back({RefPtr<SpriteFrame>(frame), 1});
}

void Animation::addSpriteFrameWithName(const std::string& name) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    addSpriteFrame(f ? f : SpriteFrame::createPlaceholder(name, Sprite::kDefaultPlaceholderSize));
}

void Animation::addSpriteFrameWithFile(const std::string& file) {
    if (Texture2D* tex = TextureCache::getInstance()->addImage(file)) {
        Size s = tex->getContentSize();
        addSpriteFrame(SpriteFrame::createWithTexture(tex, Rect(0, 0, s.width, s.height)));
    } else {
        addSpriteFrame(SpriteFrame::createPlaceholder(file, Sprite::kDefaultPlaceholderSize));
    }
}

float Animation::getTotalDelayUnits() const {
    float t = 0;
    for (const auto& f : frames_) t += f.delayUnits;
    return t;
}

AnimationCache* AnimationCache::getInstance() {
    return engineInstance(gAnimations, [] { return new AnimationCache(); }, &AnimationCache::destroyInstance);
}

void AnimationCache::destroyInstance() {
    delete gAnimations;
    // With the pointer cleared, a second call deletes null, which does nothing.
    gAnimations = nullptr;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    // A name already in use gets the new animation in place of the old; a null animation leaves
    // the entry as it was.
    if (animation) animations_[name].reset(animation);
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) { animations_.erase(name); }

}  // namespace engine
