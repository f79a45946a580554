#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/Delay.h"
#include "engine/actions/ActionManager.h"
#include "engine/scene/Node.h"
#include "support/GameNamespaces.h"
#include "support/SceneFixture.h"

namespace {

class DelayTest : public SceneTest {};

TEST_F(DelayTest, CallsOnceThenCleansUp) {
    auto* owner = engine::Node::create();
    scene->addChild(owner);
    int calls = 0;
    ui::afterDelay(owner, 0.5f, [&] { ++calls; });
    EXPECT_EQ(owner->getChildrenCount(), 0u) << "a delay is no node";
    EXPECT_EQ(owner->getActionManager()->getNumberOfPendingCalls(owner), 1u);
    seconds(0.4f);
    EXPECT_EQ(calls, 0);
    seconds(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(owner->getActionManager()->getNumberOfPendingCalls(owner), 0u);
    seconds(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayTest, IsDroppedWithItsOwner) {
    auto* owner = engine::Node::create();
    scene->addChild(owner);
    int calls = 0;
    ui::afterDelay(owner, 0.5f, [&] { ++calls; });
    seconds(0.2f);
    owner->removeFromParent();
    seconds(1.0f);
    EXPECT_EQ(calls, 0);
    ui::afterDelay(nullptr, 0.0f, [&] { ++calls; });
    ui::afterDelay(scene, -1.0f, {});
    // An owner never in the scene goes at the end of the frame, its call with it.
    ui::afterDelay(engine::Node::create(), 0.0f, [&] { ++calls; });
    frames(2);
    EXPECT_EQ(calls, 0);
}

// What happens to a pending call (0.5 s) when its owner meets each of these after 0.2 s.
TEST_F(DelayTest, WhatBefallsTheOwnerDecidesTheCall) {
    struct Case {
        const char* what;
        void (*meet)(engine::Node* owner, engine::Scene* scene);
        int callsAfterASecond;
    } cases[] = {
        {"nothing", [](engine::Node*, engine::Scene*) {}, 1},
        {"its actions stopped", [](engine::Node* o, engine::Scene*) { o->stopAllActions(); }, 1},
        {"paused", [](engine::Node* o, engine::Scene*) { o->pause(); }, 1},
        {"its children all removed", [](engine::Node* o, engine::Scene*) { o->removeAllChildren(); }, 0},
        {"cleaned up", [](engine::Node* o, engine::Scene*) { o->cleanup(); }, 0},
        {"destroyed", [](engine::Node* o, engine::Scene*) { o->removeFromParent(); }, 0},
        {"out of the scene and back", [](engine::Node* o, engine::Scene* s) {
             o->retain();
             o->removeFromParentAndCleanup(false);
             s->addChild(o);
             o->release();
         }, 1},
    };
    for (const Case& c : cases) {
        auto* owner = engine::Node::create();
        scene->addChild(owner);
        int calls = 0;
        ui::afterDelay(owner, 0.5f, [&calls] { ++calls; });
        seconds(0.2f);
        c.meet(owner, scene);
        seconds(1.0f);
        EXPECT_EQ(calls, c.callsAfterASecond) << c.what;
        // A destroyed owner is not touched again: only one still in the scene is taken out.
        for (engine::Node* child : scene->getChildren())
            if (child == owner) {
                owner->removeFromParent();
                break;
            }
    }
}

TEST_F(DelayTest, TimeOutOfTheSceneDoesNotCount) {
    engine::RefPtr<engine::Node> owner = engine::Node::create();
    int calls = 0;
    // Made before its owner is in the scene: it waits for it.
    ui::afterDelay(owner.get(), 0.5f, [&] { ++calls; });
    seconds(1.0f);
    EXPECT_EQ(calls, 0);
    scene->addChild(owner.get());
    seconds(0.3f);
    owner->removeFromParentAndCleanup(false);
    seconds(1.0f);
    scene->addChild(owner.get());
    seconds(0.1f);
    EXPECT_EQ(calls, 0);
    seconds(0.15f);
    EXPECT_EQ(calls, 1);
}

// Calls due on one frame run in the order they were made; one made by a call, even with no
// delay, runs on the next frame, as one made anywhere else during a frame does.
TEST_F(DelayTest, CallsDueTogetherKeepTheirOrderAndNewOnesWaitAFrame) {
    auto* owner = engine::Node::create();
    scene->addChild(owner);
    std::vector<std::string> log;
    int frame = 0;
    ui::afterDelay(owner, 0.25f, [&] {
        log.push_back("first@" + std::to_string(frame));
        ui::afterDelay(owner, 0.0f, [&] { log.push_back("made by first@" + std::to_string(frame)); });
    });
    ui::afterDelay(owner, 0.25f, [&] { log.push_back("second@" + std::to_string(frame)); });
    ui::afterDelay(scene, 0.25f, [&] { log.push_back("third@" + std::to_string(frame)); });
    for (; frame < 30; ++frame) frames(1);
    // 0.25 s is the 15th frame from the one after the calls were made.
    EXPECT_EQ(log, (std::vector<std::string>{"first@14", "second@14", "third@14", "made by first@15"}));
}

}  // namespace
