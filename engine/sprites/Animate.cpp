/*
 * Plays an Animation's frames on a Sprite as an interval action. Setup turns the frame delays into
 * start fractions of one pass, and update() maps the action's progress to a loop and a frame,
 * changing the sprite only when needed. The sprite's earlier frame can be held from start to stop
 * and then put back.
 */
#include "engine/sprites/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/sprites/Animation.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    return createWith<Animate>([&](Animate* a) { return a->initWithAnimation(animation); });
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) return false;
    float pass = animation->getDuration();
    // A loop count of 0 plays once, here and in update().
    initWithDuration(pass * std::max(1u, animation->getLoops()));
    animation_.reset(animation);
    splits_.clear();
    float units = animation->getTotalDelayUnits(), acc = 0;
    for (const auto& f : animation->getFrames()) {
        // Delays of 1, 1 and 2 units give starts of 0, 0.25 and 0.5. They are computed only here,
        // so frames added to the animation afterwards get no start of their own.
        splits_.push_back(units > 0 ? acc / units : 0);
        acc += f.delayUnits;
    }
    return true;
}

// Shares the same Animation; progress and the saved frame are not carried over.
Animate* Animate::clone() const { return create(animation_.get()); }

Animate* Animate::reverse() const {
    Animation* a = Animation::create();
    const auto& frames = animation_->getFrames();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) a->addSpriteFrame(it->spriteFrame.get());
    a->setDelayPerUnit(animation_->getDelayPerUnit());
    a->setLoops(animation_->getLoops());
    a->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(a);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    // Stays null for a target that is not a Sprite or when no restoring is asked for, and stop()
    // then leaves the picture alone.
    original_.reset(sprite && animation_->getRestoreOriginalFrame() ? sprite->getSpriteFrame() : nullptr);
    current_ = -1;
    executedLoops_ = 0;
}

void Animate::stop() {
    // Done before the base class stop, as target_ is needed here.
    if (auto* sprite = dynamic_cast<Sprite*>(target_); sprite && original_) sprite->setSpriteFrame(original_.get());
    original_.reset();
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty()) return;
    unsigned loops = std::max(1u, animation_->getLoops());
    // With 2 loops, t = 0.75 gives 1.5: loop 1, halfway through its pass.
    float pass = t * loops;
    auto loop = static_cast<unsigned>(std::floor(pass));
    if (loop > executedLoops_) {
        executedLoops_ = loop;
        // Makes the new loop set its frame even when the index is unchanged.
        current_ = -1;
    }
    float within = t >= 1.0f ? 1.0f : pass - loop;
    // Handled apart, because the fraction of a finished pass is 0 and would show the first frame
    // again.
    if (t >= 1.0f) {
        // The last frame stays at the end.
        int last = static_cast<int>(frames.size()) - 1;
        if (current_ != last) sprite->setSpriteFrame(frames[last].spriteFrame.get());
        current_ = last;
        return;
    }
    // The last frame whose start is not after `within`: with starts 0, 0.25 and 0.5, a value of
    // 0.3 gives index 1.
    int idx = static_cast<int>(std::upper_bound(splits_.begin(), splits_.end(), within) - splits_.begin()) - 1;
    idx = std::clamp(idx, 0, static_cast<int>(frames.size()) - 1);
    if (idx != current_) {
        sprite->setSpriteFrame(frames[idx].spriteFrame.get());
        current_ = idx;
    }
}

}  // namespace engine
