/*
 * Runs the animation and particle helpers in a live scene: a sprite animation built from numbered
 * frames, a timeline that loops after its opening, the stopping of a node's actions, and a
 * particle system that cleans up after itself. Where a result shows only later, the test steps
 * frames or seconds before it looks. Several helpers are also called with null arguments.
 */
#include "core/ActionHelpers.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "names/PoolNames.h"
#include "support/GameNamespaces.h"
#include "support/SceneFixture.h"

namespace {

class ActionHelpersTest : public SceneTest {};

TEST_F(ActionHelpersTest, AnimationFramesStartAndWrap) {
    auto* cache = engine::SpriteFrameCache::getInstance();
    for (int k = 1; k <= 4; ++k) cache->addSpriteFrame(engine::SpriteFrame::createPlaceholder("spin" + std::to_string(k) + ".png", {10, 10}), "spin" + std::to_string(k) + ".png");
    struct Case { int n, start; std::vector<int> order; };
    // Position j shows frame (start + j) % n + 1, as the names count from 1 and start from 0. For
    // n = 4 and start = 5 the first is 5 % 4 + 1 = 2. With n = 0 the animation still exists and is
    // cached, but holds no frames.
    const Case cases[] = {{4, 0, {1, 2, 3, 4}}, {4, 2, {3, 4, 1, 2}}, {4, 5, {2, 3, 4, 1}}, {0, 1, {}}};
    for (const auto& c : cases) {
        engine::Animation* animation = addAnimation("spin", c.n, 0.05f, "spin_anim", c.start);
        ASSERT_EQ(engine::AnimationCache::getInstance()->getAnimation("spin_anim"), animation);
        ASSERT_EQ(animation->getFrames().size(), c.order.size());
        for (size_t j = 0; j < c.order.size(); ++j)
            EXPECT_EQ(animation->getFrames()[j].spriteFrame.get(),
                      cache->getSpriteFrameByName("spin" + std::to_string(c.order[j]) + ".png"))
                << c.start << " " << j;
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.05f);
        EXPECT_EQ(animation->getLoops(), 1u);
    }
}

TEST_F(ActionHelpersTest, TimelineLoopFollowsTheOpening) {
    engine::Node* root = engine::CSLoader::createNode(getPoolString(pool::item_glow_csb));
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(getPoolString(pool::item_glow_csb));
    root->runAction(timeline);
    timeline->gotoFrameAndPlay(0, 60, false);
    EXPECT_EQ(playTimelineLoop(root, timeline, 60, 120, 0), root);
    // At step 59 the opening's range 0 to 60 must still be set; three steps later the opening is
    // over and the range is 60 to 120.
    frames(59);
    EXPECT_EQ(timeline->getStartFrame(), 0);
    frames(3);
    EXPECT_EQ(timeline->getStartFrame(), 60);
    EXPECT_EQ(timeline->getEndFrame(), 120);
    frames(120);
    EXPECT_TRUE(timeline->isPlaying()) << "it loops";
    EXPECT_EQ(playTimelineLoop(nullptr, timeline, 0, 1, 0), nullptr);
    EXPECT_EQ(playTimelineLoop(root, nullptr, 0, 1, 0), root);
}

TEST_F(ActionHelpersTest, StopButtonAnimationStopsEverything) {
    auto* node = engine::Node::create();
    scene->addChild(node);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::Hide::create()));
    stopButtonAnimation(node);
    stopButtonAnimation(nullptr);
    // The Hide was due after 1 s, so a node still visible at 1.5 s shows that the whole sequence
    // was stopped.
    seconds(1.5f);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionHelpersTest, ParticleEffectIsPlacedAndRemovesItselfWhenDone) {
    auto* parent = engine::Node::create();
    scene->addChild(parent);
    engine::ParticleSystem* particles =
        addParticleEffect(parent, std::string(PEAKS_TEST_DATA) + "/particles/scatter.plist", {40, 50}, {0.5f, 0.5f}, 2);
    ASSERT_NE(particles, nullptr);
    EXPECT_TRUE(particles->isLoaded());
    EXPECT_EQ(particles->getParent(), parent);
    EXPECT_EQ(particles->getPosition().x, 40);
    EXPECT_EQ(particles->getPosition().y, 50);
    EXPECT_EQ(particles->getAnchorPoint().x, 0.5f);
    EXPECT_EQ(particles->getScale(), 2);
    EXPECT_TRUE(particles->isAutoRemoveOnFinish());
    seconds(0.5f);
    // This ends only the emission. Particles already out live on, and the system leaves its parent
    // after the last one dies, hence the further wait.
    particles->stopSystem();
    seconds(2.0f);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(addParticleEffect(nullptr, "x.plist", {}, {}, 1), nullptr);
}

}  // namespace
