/*
 * Small helpers around engine nodes and their actions: stopping them, building a cached frame
 * animation, attaching a particle effect and starting a timeline's loop after a wait. The node
 * helpers accept a null node or parent and then do nothing.
 */
#include "core/ActionHelpers.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutSchema.h"
#include "engine/particles/ParticlePool.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/sprites/Animation.h"

namespace peaks {

void stopButtonAnimation(engine::Node* node) {
    if (node) node->stopAllActions();
}

engine::Animation* addAnimation(const std::string& prefix, int n, float delay, const std::string& name, int start) {
    auto* animation = engine::Animation::create();
    for (int j = 0; j < n; ++j) {
        // Frame names count from 1 and wrap within n: n = 4 and start = 2 give 3, 4, 1, 2. Adding
        // n before the second modulo keeps a negative start in range, so start = -1 begins at 4.
        const int frame = ((start + j) % n + n) % n + 1;
        animation->addSpriteFrameWithName(prefix + std::to_string(frame) + ".png");
    }
    animation->setDelayPerUnit(delay);
    animation->setLoops(1);
    engine::AnimationCache::getInstance()->addAnimation(animation, name);
    return animation;
}

engine::ParticleSystem* addParticleEffect(engine::Node* parent, std::string_view particleFile,
                                          const engine::Vec2& position, const engine::Vec2& anchor, float scale) {
    // Checked before a system is taken, so none is taken without a parent to hold it.
    if (!parent) return nullptr;
    auto* particles = engine::takeParticleSystem(particleFile);
    if (!particles) return nullptr;
    particles->setAnchorPoint(anchor);
    particles->setPosition(position);
    particles->setScale(scale);
    particles->setAutoRemoveOnFinish(true);
    parent->addChild(particles);
    return particles;
}

engine::Node* playTimelineLoop(engine::Node* node, engine::ActionTimeline* timeline, int from, int to, int startFrame) {
    if (!node || !timeline) return node;
    // The timeline stays alive on its node, but hold it for the wait in case it is stopped.
    engine::RefPtr<engine::ActionTimeline> held(timeline);
    // The caller says where the timeline stands through startFrame; its real frame is not read
    // here. With from = 90 and startFrame = 30 the loop starts 60 frames later.
    const float wait = static_cast<float>(from - startFrame) / engine::layout::kFramesPerSecond;
    // The wait is an action on the node, so stopping all the node's actions before it ends also
    // cancels the loop.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                             engine::CallFunc::create([held, from, to] {
                                                 held->gotoFrameAndPlay(from, to, true);
                                             })));
    return node;
}

}  // namespace peaks
