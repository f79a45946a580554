#include <cstdlib>
#include <new>
#include <vector>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

// Counts heap allocations while `counting` is set (this test binary only).
namespace {
bool counting = false;
long allocations = 0;
}  // namespace

void* operator new(std::size_t n) {
    if (counting) ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The library's nothrow form (stable_sort's buffer) must come from the same heap.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    if (counting) ++allocations;
    return std::malloc(n ? n : 1);
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using namespace engine;

namespace {

using ActionsAlloc = EngineTest;

TEST_F(ActionsAlloc, SteppingRunningActionsAllocatesNothing) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    frames(1);
    int calls = 0;
    for (int i = 0; i < 50; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        n->runAction(RepeatForever::create(Sequence::create(
            {MoveBy::create(0.2f, {10, 0}), EaseSineOut::create(EaseBackIn::create(ScaleTo::create(0.1f, 2))),
             FadeTo::create(0.15f, 100), CallFunc::create([&calls] { ++calls; }),
             Spawn::create(JumpBy::create(0.1f, {0, 5}, 10, 2), BezierBy::create(0.05f, {{1, 1}, {2, 2}, {3, 0}})),
             Repeat::create(Sequence::create(RotateBy::create(0.05f, Vec3(1, 2, 3)), DelayTime::create(0.02f)), 3),
             TintTo::create(0.1f, 10, 20, 30), Show::create()})));
    }
    frames(2);
    ActionManager* manager = director()->getActionManager();
    allocations = 0;
    counting = true;
    for (int i = 0; i < 300; ++i) manager->update(1.0f / 60);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(calls, 50 * 4);
}

TEST_F(ActionsAlloc, FramesOfFlatActionsAndScheduledCallbacksAllocateNothing) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    frames(1);
    int ticks = 0;
    scene->schedule([&ticks](float) { ++ticks; }, 0, "tick");
    for (int i = 0; i < 100; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        // Built-in parts only: these run as flat records of the store.
        n->runAction(RepeatForever::create(Sequence::create(
            {MoveBy::create(0.2f, {10, 0}), ScaleTo::create(0.1f, 2), FadeTo::create(0.15f, 100),
             RotateBy::create(0.05f, 30), TintTo::create(0.1f, 10, 20, 30), DelayTime::create(0.02f)})));
        // And ones that end, a few of them on the same frame, while the frames are counted.
        n->runAction(Repeat::create(MoveBy::create(0.02f * (i % 40 + 1), {1, 1}), 3));
    }
    frames(2);
    allocations = 0;
    counting = true;
    frames(300);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(ticks, 250);
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 100u);
}

TEST_F(ActionsAlloc, FlatActionsAddedAndEndedEveryFrameAllocateNothingOnceWarm) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    frames(1);
    std::vector<Node*> nodes;
    for (int i = 0; i < 40; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        n->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.3f, {5, 0}), FadeTo::create(0.2f, 90))));
        nodes.push_back(n);
    }
    // Made before the counting: the store's own work is what is counted. Each lasts at most
    // 12 frames and is run again only after 30.
    std::vector<RefPtr<Action>> pool;
    for (int i = 0; i < 90; ++i) {
        const float d = 0.05f * static_cast<float>(i % 4 + 1);
        if (i % 3 == 0)
            pool.emplace_back(Sequence::create(MoveBy::create(d, {1, 1}), FadeTo::create(0.05f, 10), DelayTime::create(0.02f)));
        else if (i % 3 == 1)
            pool.emplace_back(Repeat::create(ScaleTo::create(d / 2, 1.5f), 2));
        else
            pool.emplace_back(RotateBy::create(d, 30));
    }
    // Some are started from inside the action manager's own update, by an object action.
    size_t next = 0;
    Node* driver = Node::create();
    scene->addChild(driver);
    driver->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(1.0f / 60), CallFunc::create([&] { nodes[next % nodes.size()]->runAction(pool[next % pool.size()].get()), ++next; }))));
    auto frame = [&](int i) {
        for (int k = 0; k < 2; ++k, ++next) nodes[(next + 7) % nodes.size()]->runAction(pool[next % pool.size()].get());
        director()->getActionManager()->update(1.0f / 60 + (i % 5 == 0 ? 0.02f : 0));
    };
    for (int i = 0; i < 120; ++i) frame(i);
    ActionManager* manager = director()->getActionManager();
    const size_t running = manager->getNumberOfRunningActions();
    const size_t started = next;
    allocations = 0;
    counting = true;
    for (int i = 0; i < 300; ++i) frame(i);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(next - started, 800u) << "about three started a frame";
    // As many end as start: the running set stays the same size give or take a frame's worth.
    EXPECT_NEAR(static_cast<double>(manager->getNumberOfRunningActions()), static_cast<double>(running), 40);
}

}  // namespace
