/*
 * Checks what becomes of callbacks, delayed calls, actions and listeners when the scene holding
 * their nodes is replaced. Each test hangs such hooks on nodes, runs the scene, swaps in another
 * and then compares counters before and after more frames. Nodes cleaned up with the scene must
 * lose their hooks, while a node detached without cleanup keeps them paused. The counters live on
 * the test's stack and are captured by reference, and nodes inspected after the swap are retained
 * first.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// How often each kind of hook of a node ran.
struct Hooks {
    // The callbacks hold references to these counters, so a Hooks must outlive the hooks that
    // write to it.
    int scheduled = 0, delayed = 0, heard = 0;
};

// Gives the node a callback each frame, a delayed call, an endless move and a listener.
void hook(Node* n, Hooks& h, const std::string& event) {
    // An interval of 0 means once a frame. The delayed call at 0.5 s falls due after about 30
    // frames, which sets the frame counts used in the tests.
    n->schedule([&h](float) { ++h.scheduled; }, 0.0f, "tick");
    n->callAfter(0.5f, [&h] { ++h.delayed; });
    n->runAction(RepeatForever::create(MoveBy::create(1.0f, Vec2(10, 0))));
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create(event, [&h](EventCustom*) { ++h.heard; }), n);
}

}  // namespace

class SceneTeardownTest : public EngineTest {};

TEST_F(SceneTeardownTest, ALeavingTreeLosesEveryHookAndAKeptNodeTakesNewOnes) {
    Scene* first = Scene::create();
    Node* layer = Node::create();
    Node* dropped = Node::create();
    Node* kept = Node::create();
    // This reference keeps the node alive once the replaced scene lets go of its tree. It is given
    // back by the release at the end.
    kept->retain();
    layer->addChild(dropped);
    layer->addChild(kept);
    first->addChild(layer);
    Hooks droppedHooks, keptHooks;
    hook(dropped, droppedHooks, "ping");
    hook(kept, keptHooks, "ping");
    director()->runWithScene(first);
    frames(2);
    ASSERT_GT(droppedHooks.scheduled, 0);

    Scene* second = Scene::create();
    director()->replaceScene(second);
    frames(1);
    // A copy taken after the frame of the swap. The 60 frames that follow last a second, long
    // enough for a surviving 0.5 s call to show itself.
    const Hooks before = keptHooks;
    frames(60);
    director()->getEventDispatcher()->dispatchCustomEvent("ping");
    EXPECT_EQ(droppedHooks.delayed + keptHooks.delayed, 0);
    EXPECT_EQ(keptHooks.scheduled, before.scheduled);
    EXPECT_EQ(droppedHooks.heard + keptHooks.heard, 0);
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(kept->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(director()->getActionManager()->getNumberOfPendingCalls(kept), 0u);
    EXPECT_FALSE(kept->isScheduled("tick"));

    // The kept node is an ordinary node again: new hooks run, and go when it does.
    second->addChild(kept);
    Hooks again;
    hook(kept, again, "pong");
    frames(40);
    director()->getEventDispatcher()->dispatchCustomEvent("pong");
    EXPECT_GT(again.scheduled, 0);
    EXPECT_EQ(again.delayed, 1);
    EXPECT_EQ(again.heard, 1);
    // The delayed call has run by now, so the endless move is the one action left.
    EXPECT_EQ(kept->getNumberOfRunningActions(), 1u);
    // Removal comes before the release, so the test's own reference still holds the node while its
    // hooks are taken away.
    kept->removeFromParent();
    kept->release();
    frames(40);
    director()->getEventDispatcher()->dispatchCustomEvent("pong");
    EXPECT_EQ(again.heard, 1);
    EXPECT_EQ(again.delayed, 1);
}

TEST_F(SceneTeardownTest, HooksMadeWhileTheTreeLeavesGoWithIt) {
    // A node whose exit starts something on its sibling, as a layer fading its content out would.
    struct Leaver : Node {
        Node* sibling = nullptr;
        int* ran = nullptr;
        void onExit() override {
            Node::onExit();
            // The callback copies the pointer to the counter, so it does not depend on this node
            // still existing. It is scheduled after the base exit, in the middle of the scene's
            // teardown.
            sibling->schedule([r = ran](float) { ++*r; }, 0.0f, "late");
        }
    };
    int ran = 0;
    Scene* first = Scene::create();
    auto* leaver = createWithInit<Leaver>();
    Node* sibling = Node::create();
    leaver->sibling = sibling;
    leaver->ran = &ran;
    first->addChild(leaver);
    first->addChild(sibling);
    director()->runWithScene(first);
    frames(1);
    director()->replaceScene(Scene::create());
    frames(10);
    EXPECT_EQ(ran, 0);
}

// A node its owner keeps aside as the scene leaves (taken off without cleanup) keeps its hooks,
// paused until it runs again.
TEST_F(SceneTeardownTest, ANodeTakenOffWithoutCleanupWhileLeavingKeepsItsHooks) {
    struct Keeper : Node {
        Node* kept = nullptr;
        void onExit() override {
            Node::onExit();
            // Changes the child list while the scene is leaving. The retain in the test keeps the
            // node alive when its parent lets go.
            kept->removeFromParentAndCleanup(false);
        }
    };
    Scene* first = Scene::create();
    auto* keeper = createWithInit<Keeper>();
    Node* kept = Node::create();
    kept->retain();
    keeper->kept = kept;
    keeper->addChild(kept);
    first->addChild(keeper);
    Hooks hooks;
    hook(kept, hooks, "ping");
    director()->runWithScene(first);
    frames(2);
    Scene* second = Scene::create();
    director()->replaceScene(second);
    frames(1);
    const int ticks = hooks.scheduled;
    frames(40);
    EXPECT_EQ(hooks.scheduled, ticks) << "paused while off the scene";
    // The endless move still belongs to the paused node. A cleanup would have brought this to 0.
    EXPECT_EQ(kept->getNumberOfRunningActions(), 1u);
    second->addChild(kept);
    // About two frames of the half second had passed before the swap, so 40 more bring the delayed
    // call due, once.
    frames(40);
    director()->getEventDispatcher()->dispatchCustomEvent("ping");
    EXPECT_GT(hooks.scheduled, ticks);
    EXPECT_EQ(hooks.delayed, 1);
    EXPECT_EQ(hooks.heard, 1);
    kept->removeFromParent();
    kept->release();
}

// A large tree, its nodes spread over the heap between other allocations, loses every hook.
TEST_F(SceneTeardownTest, EveryNodeOfALargeTreeLosesItsHooks) {
    Scene* first = Scene::create();
    Hooks hooks;
    std::vector<std::unique_ptr<char[]>> between;
    // Every seventh node goes on the scene, and the others go under the scene's latest child, up
    // to six each. At i = 0 the first branch is taken, so back() is not called on an empty list.
    for (int i = 0; i < 3000; ++i) {
        Node* n = Node::create();
        (i % 7 == 0 ? static_cast<Node*>(first) : first->getChildren().back())->addChild(n);
        hook(n, hooks, "ping");
        // Blocks of 64 to 4063 bytes, for example 64 + 3700 = 3764 at i = 100. The vector keeps
        // them allocated so that later nodes cannot reuse their space.
        between.push_back(std::make_unique<char[]>(static_cast<size_t>(64 + (i * 37) % 4000)));
    }
    director()->runWithScene(first);
    frames(2);
    director()->replaceScene(Scene::create());
    frames(1);
    const Hooks before = hooks;
    frames(60);
    director()->getEventDispatcher()->dispatchCustomEvent("ping");
    EXPECT_EQ(hooks.scheduled, before.scheduled);
    EXPECT_EQ(hooks.delayed, 0);
    EXPECT_EQ(hooks.heard, 0);
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
}
