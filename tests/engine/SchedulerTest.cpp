/*
 * Drives the scheduler with fixed time steps and checks how often and in what order its callbacks
 * run. Most tests use a Scheduler of their own and call update by hand, with the addresses of
 * local variables as targets. The last one goes through a node in a running scene, to cover pause
 * and resume. Each step is a sixtieth of a second where intervals are counted.
 */
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "support/EngineFixture.h"

using namespace engine;

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, IntervalsOverASimulatedMinute) {
    struct Case {
        float interval;
        int expected;
    };
    // 3600 steps make 60 s. The 0.04 s case takes 2.4 steps an interval, so the remainder must
    // carry over: calling at each third step would give 1200 calls instead of 1500.
    const Case cases[] = {{1.0f, 60}, {0.1f, 600}, {1.0f / 60.0f, 3600}, {0.04f, 1500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        Scheduler s;
        int calls = 0;
        int key = 0;
        s.schedule([&](float) { ++calls; }, &key, c.interval, false, "tick");
        for (int i = 0; i < 3600; ++i) s.update(1.0f / 60.0f);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(SchedulerTest, SchedulingTheSameKeyAgainIsHarmless) {
    Scheduler s;
    int calls = 0, key = 0;
    for (int i = 0; i < 3; ++i) s.schedule([&](float) { ++calls; }, &key, 1.0f, false, "tick");
    for (int i = 0; i < 120; ++i) s.update(1.0f / 60.0f);
    // Two seconds at one call a second. Three separate entries would have made 6 calls.
    EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityAndMayUnscheduleDuringUpdate) {
    Scheduler s;
    std::vector<int> order;
    int a = 0, b = 0, c = 0;
    s.scheduleUpdate(&a, 5, [&](float) { order.push_back(5); });
    s.scheduleUpdate(&b, -1, [&](float) {
        order.push_back(-1);
        // Priority -1 runs ahead of 5, so the entry is removed before its turn in the same update,
        // and 5 never reaches the list.
        s.unscheduleUpdate(&a);
    });
    s.scheduleUpdate(&c, 0, [&](float) { order.push_back(0); });
    s.update(0.016f);
    s.update(0.016f);
    EXPECT_EQ(order, (std::vector<int>{-1, 0, -1, 0}));
}

// Updates run by priority, ties in the order they were scheduled, whether they come before the
// first frame, during an update or after a priority was changed in place.
TEST_F(SchedulerTest, UpdatesTakeTheirPlaceByPriorityAfterTheirEquals) {
    Scheduler s;
    std::vector<char> order;
    char targets[6] = {};
    // k is copied because the callback runs after add has returned. The addresses in targets serve
    // as distinct keys.
    auto add = [&](int k, int priority) { s.scheduleUpdate(&targets[k], priority, [&, k](float) { order.push_back('a' + k); }); };
    add(0, 0);
    add(1, 1);
    add(2, 0);
    s.scheduleUpdate(&targets[5], 0, [&](float) {
        if (order.size() < 4) add(3, 0);  // comes during the first update
    });
    s.update(0.016f);
    // The entry added during this update waits for the next one, so 'd' is absent here.
    EXPECT_EQ(order, (std::vector<char>{'a', 'c', 'b'}));
    order.clear();
    s.update(0.016f);
    EXPECT_EQ(order, (std::vector<char>{'a', 'c', 'd', 'b'})) << "after the entries of its priority there";
    // b moves first, with the next entry scheduled.
    add(1, -1);
    add(4, 5);
    order.clear();
    s.update(0.016f);
    EXPECT_EQ(order, (std::vector<char>{'b', 'a', 'c', 'd', 'e'}));
}

TEST_F(SchedulerTest, RepeatDelayAndUnscheduleAll) {
    Scheduler s;
    int calls = 0, key = 0;
    s.schedule([&](float) { ++calls; }, &key, 0.5f, 2, 1.0f, false, "n");  // at 1.5, 2.0, 2.5
    // 89 steps are 1.483 s, just short of the first call at 1.5 s. The 90th step reaches it.
    for (int i = 0; i < 89; ++i) s.update(1.0f / 60.0f);
    EXPECT_EQ(calls, 0);
    s.update(1.0f / 60.0f);
    EXPECT_EQ(calls, 1);
    for (int i = 0; i < 600; ++i) s.update(1.0f / 60.0f);
    // The repeat count of 2 adds to the first call, making 3 in all, and the 10 s run shows that
    // no more follow.
    EXPECT_EQ(calls, 3);
    s.schedule([&](float) { ++calls; }, &key, 0.0f, false, "frame");
    s.unscheduleAllForTarget(&key);
    s.update(1.0f / 60.0f);
    EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, PausedTargetsWaitAndResume) {
    Scene* scene = Scene::create();
    Node* n = Node::create();
    scene->addChild(n);
    director()->runWithScene(scene);
    frames(1);
    int calls = 0;
    n->schedule([&](float) { ++calls; }, 1.0f, "tick");
    frames(60);
    EXPECT_EQ(calls, 1);
    n->pause();
    frames(120);
    EXPECT_EQ(calls, 1);
    n->resume();
    frames(60);
    // Time spent paused is not made up: the 120 paused frames add nothing, and the second call
    // needs 60 more frames after the resume.
    EXPECT_EQ(calls, 2);
}
