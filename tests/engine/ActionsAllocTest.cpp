#include <cstdlib>
#include <new>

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

}  // namespace
