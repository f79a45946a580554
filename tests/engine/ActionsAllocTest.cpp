#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/MutedAudioBackend.h"
#include "engine/base/NotificationCenter.h"
#include "engine/events/EventDispatcher.h"
#include "engine/label/FontCache.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/storage/UserDefault.h"
#include "support/CountingNew.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using allocationcount::allocations;
using allocationcount::counting;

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

TEST_F(ActionsAlloc, SchedulerFramesWithNodesLeavingAndComingBackAllocateNothing) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    frames(1);
    int ticks = 0, updates = 0, queued = 0;
    std::vector<RefPtr<Node>> nodes;
    for (int i = 0; i < 40; ++i) {
        Node* n = Node::create();
        nodes.emplace_back(n);
        scene->addChild(n);
        n->schedule([&ticks](float) { ++ticks; }, 0.05f * static_cast<float>(i % 4), "tick");
    }
    Scheduler* scheduler = director()->getScheduler();
    for (int i = 0; i < 40; ++i) scheduler->scheduleUpdate(nodes[i].get(), i % 3, [&updates](float) { ++updates; });
    // Every frame a quarter of the nodes leave the scene (pausing them) and the last quarter
    // comes back (resuming them), and a function is queued for the next frame.
    auto frame = [&](int f) {
        for (int i = 0; i < 10; ++i) nodes[(f * 10 + i) % 40]->removeFromParentAndCleanup(false);
        for (int i = 0; i < 10; ++i) scene->addChild(nodes[(f * 10 + 30 + i) % 40].get());
        scheduler->performFunctionInCocosThread([&queued] { ++queued; });
        frames(1);
    };
    for (int f = 0; f < 8; ++f) frame(f);
    const int ticksBefore = ticks, updatesBefore = updates;
    allocations = 0;
    counting = true;
    for (int f = 8; f < 208; ++f) frame(f);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(queued, 208);
    EXPECT_GT(ticks - ticksBefore, 200 * 10);
    EXPECT_GT(updates - updatesBefore, 200 * 20);
    // The nodes out of the scene stayed paused, the ones in it ran.
    for (auto& n : nodes) EXPECT_EQ(scheduler->isTargetPaused(n.get()), n->getParent() == nullptr);
}

// Updates registered anew again and again (a particle system handed out again), between frames
// and from inside one, run by priority, equal ones in the order they came, and take no heap.
TEST_F(ActionsAlloc, RegisteringUpdatesAnewKeepsThemInPriorityOrderAndAllocatesNothing) {
    Scheduler s;
    std::vector<int> order;
    order.reserve(64);
    int targets[6] = {};
    const int priorities[6] = {2, 0, 2, -1, 0, 2};
    const std::vector<int> byPriority = {3, 1, 4, 0, 2, 5};
    auto registerAll = [&] {
        for (int i = 0; i < 6; ++i) s.scheduleUpdate(&targets[i], priorities[i], [&order, i](float) { order.push_back(i); });
    };
    auto unregisterAll = [&] {
        for (int& t : targets) s.unscheduleUpdate(&t);
    };
    bool fromFrame = false;
    int starter = 0;
    s.scheduleUpdate(&starter, -5, [&](float) {
        if (fromFrame) registerAll();
    });
    for (int round = 0; round < 6; ++round) {
        fromFrame = round % 2 == 1;
        allocations = 0;
        counting = round >= 2;
        if (!fromFrame) registerAll();
        s.update(1.0f / 60.0f);
        order.clear();
        s.update(1.0f / 60.0f);
        unregisterAll();
        fromFrame = false;
        s.update(1.0f / 60.0f);
        counting = false;
        EXPECT_EQ(order, byPriority) << "round " << round;
        EXPECT_EQ(allocations, 0) << "round " << round;
        order.clear();
    }
}

// A fresh scheduler's first update and timer made from inside a frame wait in lists that have
// room from the start.
TEST_F(ActionsAlloc, AFreshSchedulersFirstUpdateAndTimerMadeInAFrameAllocateNothing) {
    Scheduler s;
    Scheduler* scheduler = &s;
    int frame = 0, updates = 0, ticks = 0, later = 0;
    s.scheduleUpdate(&frame, 0, [scheduler, &frame, &later](float) {
        if (frame++ != 0) return;
        scheduler->scheduleUpdate(&later, 1, [&later](float) { ++later; });
    });
    s.scheduleUpdate(&updates, 2, [scheduler, &ticks](float) {
        if (ticks == 0) scheduler->schedule([&ticks](float) { ++ticks; }, &ticks, 0.0f, false, "t");
    });
    allocations = 0;
    counting = true;
    s.update(1.0f / 60.0f);
    s.update(1.0f / 60.0f);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(later, 1) << "the update made in the first frame ran in the second";
    EXPECT_EQ(ticks, 1) << "and the timer";
}

// The first busy frame of a fresh engine, a whole stock of cards set moving at once, finds the
// part lists of its records made with the store.
TEST_F(ActionsAlloc, TheFirstActionsOfAnEngineFindTheirPartListsMade) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    frames(1);
    std::vector<Node*> nodes;
    std::vector<RefPtr<Action>> moves;
    for (int i = 0; i < 120; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        nodes.push_back(n);
        moves.emplace_back(Sequence::create(DelayTime::create(0.1f), MoveTo::create(0.2f, {static_cast<float>(i), 10})));
    }
    allocations = 0;
    counting = true;
    for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->runAction(moves[i].get());
    counting = false;
    EXPECT_EQ(allocations, 0);
    frames(30);
    for (size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(nodes[i]->getPosition(), Vec2(static_cast<float>(i), 10)) << i;
}

TEST_F(ActionsAlloc, DispatchingTouchesKeysAndEventsAllocatesNothing) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    frames(1);
    auto* events = director()->getEventDispatcher();
    std::vector<int> began, moved, ended;
    int keys = 0, custom = 0, fixed = 0;
    // A tree of nodes, each bound to a listener; one in the middle claims the touch.
    Node* back = Node::create();
    scene->addChild(back, 1);
    for (int i = 0; i < 12; ++i) {
        Node* n = Node::create();
        (i % 2 ? back : scene)->addChild(n, i - 4);
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(true);
        l->onTouchBegan = [&began, i](Touch*, Event*) {
            began.push_back(i);
            return i == 7;
        };
        l->onTouchMoved = [&moved, i](Touch*, Event*) { moved.push_back(i); };
        l->onTouchEnded = [&ended, i](Touch*, Event*) { ended.push_back(i); };
        events->addEventListenerWithSceneGraphPriority(l, n);
        auto* k = EventListenerKeyboard::create();
        k->onKeyPressed = [&keys](KeyCode, Event*) { ++keys; };
        events->addEventListenerWithSceneGraphPriority(k, n);
    }
    auto* first = EventListenerTouchOneByOne::create();
    first->onTouchBegan = [&fixed](Touch*, Event*) { return ++fixed < 0; };
    events->addEventListenerWithFixedPriority(first, -1);
    // A name longer than a short string's own room.
    const std::string name = "a_custom_event_with_a_long_name";
    events->addEventListenerWithFixedPriority(EventListenerCustom::create(name, [&custom](EventCustom*) { ++custom; }), 1);
    auto drag = [&](int finger) {
        events->injectTouchBegan(finger, Vec2(10, 10));
        for (int i = 0; i < 5; ++i) {
            frames(1);
            events->injectTouchMoved(finger, Vec2(10.0f + static_cast<float>(i), 10));
        }
        events->injectFrameTap(Vec2(300, 200), finger + 1);
        events->injectTouchEnded(finger, Vec2(20, 10));
        events->handleKey(KeyCode::KEY_BACK, true);
        events->dispatchCustomEvent(name);
        frames(1);
    };
    drag(0);
    began.reserve(4096);
    moved.reserve(4096);
    ended.reserve(4096);
    began.clear();
    moved.clear();
    ended.clear();
    allocations = 0;
    counting = true;
    for (int i = 0; i < 40; ++i) drag(i % 3);
    counting = false;
    EXPECT_EQ(allocations, 0);
    // Front to back in draw order until the claimant swallows; a tap's touch goes the same way.
    const std::vector<int> order = {10, 8, 6, 11, 9, 7};
    ASSERT_EQ(began.size(), 40u * 2 * order.size());
    for (size_t i = 0; i < began.size(); ++i) EXPECT_EQ(began[i], order[i % order.size()]) << i;
    EXPECT_EQ(moved, std::vector<int>(40 * 5, 7));
    EXPECT_EQ(ended, std::vector<int>(40 * 2, 7));
    EXPECT_EQ(keys, 41 * 12);
    EXPECT_EQ(custom, 41);
    EXPECT_EQ(fixed, 41 * 2);
}

// What a card game does each time a step starts: new nodes that fly with a sequence of a move,
// a wait, a callback and a removal, eased moves and spawns on nodes that stay, and callbacks
// that capture a few pointers or a std::function. Once the pools hold a frame's worth, none
// of it reaches the heap.
TEST_F(ActionsAlloc, StartingAndEndingStepsWithCallbacksAllocatesNothingOnceWarm) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    frames(1);
    std::vector<Node*> cards;
    for (int i = 0; i < 20; ++i) {
        cards.push_back(Node::create());
        scene->addChild(cards.back());
    }
    long called = 0, landed = 0, started = 0;
    auto startSteps = [&](int f) {
        Node* flyer = Node::create();
        scene->addChild(flyer);
        Node* card = cards[static_cast<size_t>(f) % cards.size()];
        const std::function<void()> then = [&landed] { ++landed; };
        flyer->runAction(Sequence::create(MoveTo::create(0.1f, {100, 50}), DelayTime::create(0.05f),
                                          CallFunc::create([&called, card, flyer, f] {
                                              called += card != flyer ? 1 : 0;
                                              card->setTag(f);
                                          }),
                                          CallFunc::create([&landed, then] { then(); }), RemoveSelf::create()));
        card->runAction(Sequence::create(
            EaseCubicOut::create(MoveBy::create(0.15f, {1, 0})),
            Spawn::create(ScaleTo::create(0.1f, 1.1f), FadeTo::create(0.1f, 200), RotateBy::create(0.05f, 4)),
            CallFuncN::create([&called](Node* n) { called += n ? 1 : 0; })));
        started += 2;
    };
    for (int f = 0; f < 120; ++f) {
        startSteps(f);
        frames(1);
    }
    const long calledBefore = called, landedBefore = landed;
    allocations = 0;
    counting = true;
    for (int f = 120; f < 420; ++f) {
        startSteps(f);
        frames(1);
    }
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(started, 840);
    // Every step ended: each flyer called twice and left, each card sequence called back.
    EXPECT_GE(called - calledBefore, 300 * 2 - 30);
    EXPECT_GE(landed - landedBefore, 300 - 15);
    EXPECT_LE(scene->getChildrenCount(), cards.size() + 15);
}

TEST_F(ActionsAlloc, EnteringAndLeavingSubtreesAllocatesNothing) {
    director()->setRenderer(std::make_unique<NullRenderer>());
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    frames(1);
    // A panel of rows of cards of parts, as a table is.
    RefPtr<Node> panel = Node::create();
    std::vector<Node*> rows;
    for (int r = 0; r < 6; ++r) {
        rows.push_back(Node::create());
        panel->addChild(rows.back());
        for (int c = 0; c < 10; ++c) {
            Node* card = Node::create();
            rows.back()->addChild(card);
            for (int k = 0; k < 3; ++k) card->addChild(Node::create());
        }
    }
    std::vector<RefPtr<Node>> parts;
    for (int i = 0; i < 3; ++i) parts.emplace_back(Node::create());
    auto cycle = [&](int i) {
        scene->addChild(panel.get());
        // A row leaves and comes back, and a card's parts are swapped, while the panel is in
        // the scene.
        Node* row = rows[static_cast<size_t>(i) % rows.size()];
        row->retain();
        panel->removeChild(row, false);
        panel->addChild(row);
        row->release();
        Node* card = row->getChildren()[static_cast<size_t>(i) % 10];
        card->removeAllChildren();
        for (auto& p : parts) {
            p->removeFromParentAndCleanup(false);
            card->addChild(p.get(), 2 - static_cast<int>(card->getChildrenCount()));
        }
        // Drawn once so: the new order is sorted on the way.
        frames(1);
        panel->removeFromParentAndCleanup(i % 2 == 0);
    };
    for (int i = 0; i < 3; ++i) cycle(i);
    allocations = 0;
    counting = true;
    for (int i = 0; i < 100; ++i) cycle(i);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_FALSE(panel->isRunning());
    EXPECT_EQ(panel->getChildrenCount(), rows.size());
    for (Node* row : rows) EXPECT_EQ(row->getChildrenCount(), 10u);
    EXPECT_EQ(parts[0]->getParent(), rows[99 % 6]->getChildren()[99 % 10]);
    // Added with falling z: drawn last to first.
    EXPECT_EQ(parts[0]->getParent()->getChildren().front(), parts[2].get());
}

// Delays as a card table makes them: a step that counts itself pending and calls on what it
// was given, and plain delays on cards that come and go.
TEST_F(ActionsAlloc, DelayedCallsMadeAndCalledEveryFrameAllocateNothingOnceWarm) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    frames(1);
    Node* steps = Node::create();
    scene->addChild(steps);
    long pending = 0, called = 0;
    auto frame = [&](int f) {
        InlineFunction<void()> step = [&called, steps] { called += steps->isRunning() ? 1 : 0; };
        ++pending;
        steps->callAfter(0.05f * static_cast<float>(f % 4), [&pending, step = std::move(step)] {
            --pending;
            step();
        });
        Node* card = Node::create();
        scene->addChild(card);
        card->callAfter(0.1f, [card, &called] {
            ++called;
            card->removeFromParent();
        });
        // One that never comes: its card goes first.
        Node* gone = Node::create();
        scene->addChild(gone);
        gone->callAfter(1.0f, [&called] { called += 1000; });
        gone->removeFromParent();
        frames(1);
    };
    for (int f = 0; f < 60; ++f) frame(f);
    const long calledBefore = called;
    allocations = 0;
    counting = true;
    for (int f = 60; f < 360; ++f) frame(f);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_LE(pending, 10);
    EXPECT_GE(called - calledBefore, 2 * 300 - 20);
    EXPECT_LT(called - calledBefore, 1000);
    EXPECT_LE(scene->getChildrenCount(), 1u + 10u);
}

// A step that starts plays a sound and looks up its files: known names cost no allocation,
// found under a search path, at the root or given whole.
TEST_F(ActionsAlloc, LookingUpKnownFilesAndPlayingMutedSoundsAllocatesNothing) {
    TempDir tmp;
    tmp.write("assets/effects/a_rather_long_effect_name.ogg", "a");
    const std::string whole = tmp.write("assets/top_level_picture_name.png", "p");
    FileUtils* files = FileUtils::getInstance();
    files->setAssetRoot(tmp.file("assets"));
    files->addSearchPath("effects");
    AudioEngine::setBackend(std::make_unique<MutedAudioBackend>());
    const std::string names[] = {"a_rather_long_effect_name.ogg", "top_level_picture_name.png", whole};
    // And one that is not there, looked for again each time (it may be written later).
    const std::string missing = "a_layout_that_is_not_there.csb";
    for (const std::string& n : names) files->fullPathForFilename(n);
    files->fullPathForFilename(missing);
    size_t found = 0;
    int lastId = 0;
    allocations = 0;
    counting = true;
    for (int i = 0; i < 300; ++i) {
        const std::string& full = files->fullPathForFilename(names[i % 3]);
        found += full.empty() ? 0 : 1;
        found += files->fullPathForFilename(missing).empty() ? 0 : 1000;
        lastId = AudioEngine::play2d(names[0]);
        // A looping sound stopped while older ones still play, as a table's deal does.
        AudioEngine::stop(AudioEngine::play2d(names[0], true));
    }
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(found, 300u);
    EXPECT_EQ(files->fullPathForFilename(names[0]), tmp.file("assets/effects/a_rather_long_effect_name.ogg"));
    EXPECT_EQ(files->fullPathForFilename(names[2]), whole);
    EXPECT_TRUE(AudioEngine::isPlaying(lastId));
}

// Buttons come and go with the steps that show them: binding a listener to a node and
// dropping it with the node's clean-up take no heap once warm.
TEST_F(ActionsAlloc, BindingAndDroppingNodeListenersAllocatesNothingOnceWarm) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    frames(1);
    auto* events = director()->getEventDispatcher();
    std::vector<RefPtr<EventListenerTouchOneByOne>> listeners;
    for (int i = 0; i < 8; ++i) {
        listeners.emplace_back(EventListenerTouchOneByOne::create());
        listeners.back()->onTouchBegan = [](Touch*, Event*) { return true; };
    }
    int bound = 0;
    auto cycle = [&](int f) {
        Node* button = Node::create();
        scene->addChild(button);
        for (int i = 0; i < 4; ++i) events->addEventListenerWithSceneGraphPriority(listeners[(f + i) % 8].get(), button);
        auto* one = listeners[(f + 4) % 8].get();
        events->addEventListenerWithSceneGraphPriority(one, scene);
        for (auto& l : listeners) bound += l->isRegistered() ? 1 : 0;
        events->removeEventListener(one);
        button->removeFromParent();
        frames(1);
    };
    for (int f = 0; f < 20; ++f) cycle(f);
    allocations = 0;
    counting = true;
    for (int f = 0; f < 200; ++f) cycle(f);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(bound, 220 * 5);
    for (auto& l : listeners) EXPECT_FALSE(l->isRegistered());
}

// An effect is a little tree with its timeline: starting a fresh timeline on a fresh tree
// binds its tracks in pool room.
TEST_F(ActionsAlloc, StartingEffectTimelinesAllocatesNothingOnceWarm) {
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    frames(1);
    auto data = std::make_shared<TimelineData>();
    data->duration = 20;
    for (const char* part : {"glow", "ring", "spark"}) {
        TimelineTrack track;
        track.path = {"body", part};
        track.property = TimelineProperty::Opacity;
        track.keys = {TimelineKey{0, 0}, TimelineKey{20, 255}};
        data->tracks.push_back(track);
    }
    const std::shared_ptr<const TimelineData> shared = data;
    long shown = 0;
    auto start = [&] {
        Node* effect = Node::create();
        Node* body = Node::create();
        effect->addChild(body, 0, "body");
        for (const char* part : {"glow", "ring", "spark"}) body->addChild(Node::create(), 0, part);
        scene->addChild(effect);
        auto* timeline = ActionTimeline::create(shared);
        effect->runAction(timeline);
        timeline->gotoFrameAndPlay(0, false);
        effect->runAction(Sequence::create(DelayTime::create(0.2f), RemoveSelf::create()));
    };
    for (int f = 0; f < 60; ++f) {
        start();
        frames(1);
    }
    allocations = 0;
    counting = true;
    for (int f = 0; f < 200; ++f) {
        start();
        frames(1);
        Node* newest = scene->getChildren().back();
        shown += newest->getChildByName("body")->getChildByName("ring")->getOpacity() < 255 ? 1 : 0;
    }
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(shown, 200);
    EXPECT_LE(scene->getChildrenCount(), 14u);
}

// A burst of particles: once made, the frames that emit, move and end them take no heap.
TEST_F(ActionsAlloc, FramesOfARunningParticleSystemAllocateNothing) {
    FileUtils::getInstance()->setAssetRoot(PEAKS_TEST_DATA);
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    frames(1);
    auto* ps = ParticleSystem::create("particles/steady.plist");
    scene->addChild(ps);
    frames(1);
    size_t most = 0;
    allocations = 0;
    counting = true;
    for (int i = 0; i < 240; ++i) {
        frames(1);
        most = std::max(most, ps->getParticleCount());
    }
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(most, 8u) << "filled up to its maximum";
}

TEST_F(ActionsAlloc, RewritingKnownKeysAndCommittingAllocatesNothingOnceWarm) {
    TempDir dir;
    UserDefault::setDataDirectory(dir.path());
    UserDefault* store = UserDefault::getInstance();
    const char* longKey = "a_key_too_long_for_a_short_string_buffer";
    auto writeAll = [&](int i) {
        store->setIntegerForKey(longKey, i);
        store->setBoolForKey("a_long_flag_key_of_the_store_here", i % 2 == 0);
        store->setDoubleForKey("a_long_double_key_of_the_store_xx", i * 0.5);
    };
    // A deletion is committed like any other change.
    store->setIntegerForKey("a_key_deleted_and_written_again_x", 1);
    store->deleteValueForKey("a_key_deleted_and_written_again_x");
    for (int i = 0; i < 3; ++i) {
        writeAll(i);
        ASSERT_TRUE(store->commit());
    }
    allocations = 0;
    counting = true;
    for (int i = 3; i < 60; ++i) {
        writeAll(i);
        store->commit();
    }
    counting = false;
    EXPECT_EQ(allocations, 0);
    // Only what changed since the last commit is written; all of it reaches the file.
    store->setIntegerForKey(longKey, 1234);
    ASSERT_TRUE(store->commit());
    EXPECT_TRUE(store->commit()) << "nothing left to write";
    UserDefault::destroyInstance();
    store = UserDefault::getInstance();
    EXPECT_EQ(store->getIntegerForKey(longKey, 0), 1234);
    EXPECT_FALSE(store->getBoolForKey("a_long_flag_key_of_the_store_here", true));
    EXPECT_FALSE(store->hasKey("a_key_deleted_and_written_again_x"));
    EXPECT_DOUBLE_EQ(store->getDoubleForKey("a_long_double_key_of_the_store_xx", 0), 59 * 0.5);
    UserDefault::destroyInstance();
    UserDefault::setDataDirectory("");
}

TEST_F(ActionsAlloc, PostingNotificationsNestedOrNotAllocatesNothingOnceWarm) {
    NotificationCenter* centre = NotificationCenter::getInstance();
    const std::string outer = "a_notification_name_longer_than_sso";
    const std::string inner = "another_notification_name_long_too";
    int outerCalls = 0, innerCalls = 0;
    int owner = 0;
    for (int k = 0; k < 4; ++k) {
        centre->addObserver(&owner, outer, [&] {
            ++outerCalls;
            centre->postNotification(inner);
        });
        centre->addObserver(&owner, inner, [&] { ++innerCalls; });
    }
    centre->postNotification(outer);
    allocations = 0;
    counting = true;
    for (int i = 0; i < 100; ++i) centre->postNotification(outer);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(outerCalls, 101 * 4);
    EXPECT_EQ(innerCalls, 101 * 4 * 4) << "every outer call posts to all four inner observers";
    centre->removeAllObservers(&owner);
}

TEST_F(ActionsAlloc, MeasuringEverNewShortTextsTakesNoMemory) {
    FontCache* fonts = FontCache::getInstance();
    TTF_Font* font = fonts->getFont(FontCache::kDefaultFontFile, 24);
    ASSERT_NE(font, nullptr);
    fonts->textWidth(font, "0");
    // A counter going up shows a text never measured before on each step.
    std::vector<std::string> counts;
    for (int i = 0; i < 3000; ++i) counts.push_back(std::to_string(100000 + i * 37));
    const std::string longest(47, 'm');
    allocations = 0;
    counting = true;
    int sum = 0;
    for (const std::string& c : counts) sum += fonts->textWidth(font, c);
    const int longestWidth = fonts->textWidth(font, longest);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(sum, 0);
    // Remembered or measured again after being pushed out, a width stays the same.
    for (const std::string& c : counts) sum -= fonts->textWidth(font, c);
    EXPECT_EQ(sum, 0);
    EXPECT_EQ(fonts->textWidth(font, longest), longestWidth);
    EXPECT_GT(fonts->textWidth(font, longest + "m"), longestWidth) << "a longer text is measured, not cut";
    TTF_Font* larger = fonts->getFont(FontCache::kDefaultFontFile, 48);
    EXPECT_GT(fonts->textWidth(larger, counts[0]), fonts->textWidth(font, counts[0])) << "widths are kept per font";
}

}  // namespace
