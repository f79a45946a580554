/*
 * Drives the event dispatcher with made-up touches, keys and custom events, and checks which
 * listeners are called, in which order and with what data. The fixture puts a scene on the
 * director and steps one frame; the tests then hang nodes under it, bind listeners to them and
 * inject input. Callbacks write short strings into a shared log or a local vector, and the tests
 * compare the whole sequence, so a missing, extra or misplaced call fails alike. Many tests depend
 * on reference counts: stepping a frame drops the reference a newly created object starts with, so
 * where a frame is stepped matters.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/director/GLView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using Code = EventTouch::EventCode;

// Records "name:phase" for every touch callback of the listeners it makes.
struct TouchLog {
    // Shared by the listeners made here, so the order of strings is the order of calls across
    // listeners, not just within one.
    std::vector<std::string> entries;

    // The callbacks capture this log by pointer and the name by value, so the log must outlive any
    // dispatch while the caller's string need not. The result of began is the fixed claim flag; a
    // listener made with claim false logs began and then hears nothing more of that touch.
    EventListenerTouchOneByOne* make(const std::string& name, bool claim, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            entries.push_back(name + ":began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { entries.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { entries.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { entries.push_back(name + ":cancelled"); };
        return l;
    }
    // Swapping with an empty vector hands over the entries and clears the log in one go. A second
    // check in the same test therefore sees just what happened since the first.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(entries);
        return out;
    }
};

using Strings = std::vector<std::string>;

// Listeners made through the log point into this object. The inherited TearDown resets the engine
// while the members still exist, so the log is there for as long as the engine runs.
class Events : public EngineTest {
protected:
    // The base class must reset the engine first, since the scene is given to the director of the
    // fresh engine. The frame makes the scene the running one before a test adds nodes; listeners
    // on nodes outside the running scene are skipped.
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        director()->runWithScene(scene);
        frames(1);
    }
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }
    Node* child(Node* parent, int z) {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }
    // With the defaults the listener refuses the touch and swallows nothing, so a tap runs on to
    // whatever lies behind. That suits tests of pure offer order. The log entry carries the given
    // name, so two listeners on one node can be told apart.
    EventListenerTouchOneByOne* bind(Node* node, const std::string& name, bool claim = false, bool swallow = false) {
        auto* l = log.make(name, claim, swallow);
        dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    // Both halves use the same id, so the id is free again afterwards and a test can tap
    // repeatedly. A claimant logs began and ended, a refuser just began.
    void tap(int id = 0, Vec2 p = Vec2(10, 10)) {
        dispatcher()->injectTouchBegan(id, p);
        dispatcher()->injectTouchEnded(id, p);
    }

    Scene* scene = nullptr;
    TouchLog log;
};

// Negative fixed priorities come first in rising order (-5, -1), then the scene graph from front
// to back, then the positive ones (1, 3). Within the graph a child with negative z is drawn before
// its parent and so is offered after it: a2 at -1 follows a, while a1 at 0 precedes it.
TEST_F(Events, OfferOrderIsReverseDrawOrderBetweenNegativeAndPositiveFixedPriorities) {
    // Draw order: d, scene, a2, a, a1, c, b.
    Node* a = child(scene, 0);
    Node* a1 = child(a, 0);
    Node* a2 = child(a, -1);
    Node* b = child(scene, 2);
    Node* c = child(scene, 0);
    Node* d = child(scene, -1);
    // The binding order is deliberately mixed and matches neither the draw order nor its reverse,
    // so the expected list can come from the tree alone.
    for (auto [node, name] : std::vector<std::pair<Node*, std::string>>{
             {d, "d"}, {a, "a"}, {c, "c"}, {a1, "a1"}, {scene, "scene"}, {b, "b"}, {a2, "a2"}})
        bind(node, name);
    dispatcher()->addEventListenerWithFixedPriority(log.make("f3", false, false), 3);
    dispatcher()->addEventListenerWithFixedPriority(log.make("f-1", false, false), -1);
    dispatcher()->addEventListenerWithFixedPriority(log.make("f1", false, false), 1);
    dispatcher()->addEventListenerWithFixedPriority(log.make("f-5", false, false), -5);

    tap();
    EXPECT_EQ(log.take(), (Strings{"f-5:began", "f-1:began", "b:began", "c:began", "a1:began", "a:began",
                                   "a2:began", "scene:began", "d:began", "f1:began", "f3:began"}));

    // A new local z takes effect at the next touch; equal z falls back to order of arrival.
    c->setLocalZOrder(5);
    // Both children of a now have z 0. As a2 was added after a1 it is drawn later and offered
    // earlier, giving a2, a1, a. With c at 5 and b at 2, c moves in front of b.
    a2->setLocalZOrder(0);
    tap();
    EXPECT_EQ(log.take(), (Strings{"f-5:began", "f-1:began", "c:began", "b:began", "a2:began", "a1:began",
                                   "a:began", "scene:began", "d:began", "f1:began", "f3:began"}));
}

// Ties between listeners are not reversed like ties between sibling nodes: the listener added
// first is called first, both on one node and at one fixed priority.
TEST_F(Events, SameNodeAndSamePriorityKeepOrderOfAdding) {
    Node* n = child(scene, 0);
    bind(n, "first");
    bind(n, "second");
    dispatcher()->addEventListenerWithFixedPriority(log.make("p1", false, false), 1);
    dispatcher()->addEventListenerWithFixedPriority(log.make("p2", false, false), 1);
    tap();
    EXPECT_EQ(log.take(), (Strings{"first:began", "second:began", "p1:began", "p2:began"}));
}

// Index 0 of both arrays is the button, 1 the panel and 2 the back node, which is front to back
// and thus the order of offering.
struct ClaimCase {
    const char* what;
    bool claim[3];
    bool swallow[3];
    Strings expected;
};

class ClaimAndSwallow : public Events, public ::testing::WithParamInterface<ClaimCase> {};

// Claiming and swallowing are separate: a claim decides who gets moved and ended, and swallowing
// matters just when the listener also claims. In the refuser case the button has swallow but no
// claim, so the panel is still asked; the panel claims and swallows, so back never sees the touch.
TEST_P(ClaimAndSwallow, OnlyClaimantsFollowAndSwallowStopsTheTouch) {
    const ClaimCase& c = GetParam();
    // Front to back: button (nested in panel), panel (z 1), back (z 0).
    Node* back = child(scene, 0);
    Node* panel = child(scene, 1);
    Node* button = child(panel, 0);
    // Bound from back to front, the reverse of the expected offers, so order of adding cannot
    // produce the right result by chance.
    bind(back, "back", c.claim[2], c.swallow[2]);
    bind(panel, "panel", c.claim[1], c.swallow[1]);
    bind(button, "button", c.claim[0], c.swallow[0]);
    dispatcher()->injectTouchBegan(0, Vec2(5, 5));
    dispatcher()->injectTouchMoved(0, Vec2(6, 6));
    dispatcher()->injectTouchEnded(0, Vec2(6, 6));
    EXPECT_EQ(log.take(), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClaimAndSwallow,
    ::testing::Values(
        ClaimCase{"front swallows", {true, true, true}, {true, true, true}, {"button:began", "button:moved", "button:ended"}},
        ClaimCase{"nobody claims", {false, false, false}, {true, true, true}, {"button:began", "panel:began", "back:began"}},
        ClaimCase{"claim without swallow lets the touch through",
                  {true, false, true},
                  {false, false, false},
                  {"button:began", "panel:began", "back:began", "button:moved", "back:moved", "button:ended",
                   "back:ended"}},
        ClaimCase{"swallowing refuser does not stop the touch",
                  {false, true, true},
                  {true, true, false},
                  {"button:began", "panel:began", "panel:moved", "panel:ended"}},
        ClaimCase{"scene-wide catcher behind a non-swallowing claimant",
                  {true, false, true},
                  {false, false, true},
                  {"button:began", "panel:began", "back:began", "button:moved", "back:moved", "button:ended",
                   "back:ended"}}));

// One way of taking a listener out of play. The callable gets parent, node, listener and
// dispatcher, and each case uses the one it needs.
struct SkipCase {
    const char* what;
    std::function<void(Node* parent, Node* node, EventListener* l, EventDispatcher* d)> apply;
};

class SkippedListeners : public Events, public ::testing::WithParamInterface<SkipCase> {};

// The front listener would claim and swallow if asked, so one that is wrongly offered shows up
// twice: its own entries appear and those of back are absent.
TEST_P(SkippedListeners, AreNotOfferedAndTheTouchGoesBehind) {
    Node* back = child(scene, 0);
    Node* parent = child(scene, 1);
    Node* node = child(parent, 0);
    // Keeps the node alive through the case that detaches it from its parent, whichever references
    // remain. The release at the end balances it.
    node->retain();
    bind(back, "back", true, true);
    EventListener* l = bind(node, "node", true, true);
    GetParam().apply(parent, node, l, dispatcher());
    tap();
    EXPECT_EQ(log.take(), (Strings{"back:began", "back:ended"})) << GetParam().what;
    node->release();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SkippedListeners,
    ::testing::Values(
        SkipCase{"node hidden", [](Node*, Node* n, EventListener*, EventDispatcher*) { n->setVisible(false); }},
        SkipCase{"ancestor hidden", [](Node* p, Node*, EventListener*, EventDispatcher*) { p->setVisible(false); }},
        SkipCase{"node paused", [](Node*, Node* n, EventListener*, EventDispatcher*) { n->pause(); }},
        SkipCase{"node detached without cleanup",
                 [](Node*, Node* n, EventListener*, EventDispatcher*) { n->removeFromParentAndCleanup(false); }},
        SkipCase{"listener disabled", [](Node*, Node*, EventListener* l, EventDispatcher*) { l->setEnabled(false); }},
        SkipCase{"listener removed",
                 [](Node*, Node*, EventListener* l, EventDispatcher* d) { d->removeEventListener(l); }}));

// Binding to a node without a parent is allowed and registers the listener, but a tap passes it
// by. Adding the node to the running scene is enough to bring it in; the listener is not bound
// again.
TEST_F(Events, NodeOutsideTheRunningSceneIsSkippedUntilItEnters) {
    Node* loose = Node::create();
    bind(loose, "loose", true, true);
    tap();
    EXPECT_TRUE(log.take().empty());
    scene->addChild(loose);
    tap();
    EXPECT_EQ(log.take(), (Strings{"loose:began", "loose:ended"}));
}

// Undoes pausing, hiding and detaching in turn before a single tap, so one state that failed to
// clear would leave the log empty.
TEST_F(Events, ResumedOrReshownNodeIsOfferedAgain) {
    Node* n = child(scene, 0);
    bind(n, "n", true, true);
    n->pause();
    n->resume();
    n->setVisible(false);
    n->setVisible(true);
    // While detached, the node has no parent to hold it. This reference bridges the gap and is
    // given back once the scene holds the node again.
    n->retain();
    n->removeFromParentAndCleanup(false);
    scene->addChild(n);
    n->release();
    tap();
    EXPECT_EQ(log.take(), (Strings{"n:began", "n:ended"}));
}

// Visibility counts when a touch is offered, not when it is delivered to a listener that has
// already claimed it. Without this, a button that hides itself while pressed would never learn
// that the touch ended.
TEST_F(Events, ClaimantHiddenDuringTheTouchStillGetsItsEnd) {
    Node* n = child(scene, 0);
    bind(n, "n", true, true);
    dispatcher()->injectTouchBegan(0, Vec2());
    n->setVisible(false);
    dispatcher()->injectTouchEnded(0, Vec2());
    EXPECT_EQ(log.take(), (Strings{"n:began", "n:ended"}));
}

// The dropped touch and the later tap both use id 0. If the disabled dispatcher had left that id
// marked as down, the new began would be ignored and the log would stay empty.
TEST_F(Events, DisabledDispatcherDropsEverythingButKeepsTouchIdsConsistent) {
    Node* n = child(scene, 0);
    bind(n, "n", true, true);
    dispatcher()->setEnabled(false);
    dispatcher()->injectTouchBegan(0, Vec2());
    dispatcher()->injectTouchEnded(0, Vec2());
    dispatcher()->setEnabled(true);
    tap();
    EXPECT_EQ(log.take(), (Strings{"n:began", "n:ended"}));
}

TEST_F(Events, TwoTouchesAreClaimedByDifferentListenersAndKeepTheirOwnLocations) {
    Node* left = child(scene, 0);
    Node* right = child(scene, 1);
    std::vector<std::string> seen;
    // Makes a swallowing listener that claims touches on one side of x = 640. The inner lambdas
    // copy name and leftSide, because those parameters end when this helper returns, and refer to
    // seen, which lives as long as the test body.
    auto half = [&](Node* node, const std::string& name, bool leftSide) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(true);
        l->onTouchBegan = [=, &seen](Touch* t, Event*) {
            // The right node is in front, so it is asked first about both touches. For x = 100 the
            // comparison gives true, which differs from its false, so it refuses and the left
            // listener claims the touch.
            if ((t->getLocation().x < 640) != leftSide) return false;
            seen.push_back(name + " began " + std::to_string(t->getId()));
            return true;
        };
        l->onTouchMoved = [=, &seen](Touch* t, Event*) {
            seen.push_back(name + " moved " + std::to_string(t->getId()) + " by " +
                           std::to_string(static_cast<int>(t->getDelta().x)));
        };
        l->onTouchEnded = [=, &seen](Touch* t, Event*) {
            seen.push_back(name + " ended " + std::to_string(t->getId()) + " from " +
                           std::to_string(static_cast<int>(t->getStartLocation().x)) + " prev " +
                           std::to_string(static_cast<int>(t->getPreviousLocation().x)) + " at " +
                           std::to_string(static_cast<int>(t->getLocation().x)));
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    };
    half(left, "left", true);
    half(right, "right", false);

    // Ids and points are parallel lists: id 1 starts at 100 and id 2 at 900. The moves then give
    // deltas of 110 - 100 = 10 and 880 - 900 = -20, so each touch is measured against its own last
    // position.
    dispatcher()->handleTouches(Code::BEGAN, {1, 2}, {Vec2(100, 50), Vec2(900, 50)});
    dispatcher()->handleTouches(Code::MOVED, {1, 2}, {Vec2(110, 50), Vec2(880, 50)});
    // Ending id 2 while id 1 is still down shows that the touches have separate lives. Its start
    // stays 900 and its previous position is the 880 of the last move.
    dispatcher()->injectTouchEnded(2, Vec2(870, 50));
    dispatcher()->injectTouchMoved(2, Vec2(800, 50));  // id 2 is up: ignored
    dispatcher()->injectTouchEnded(1, Vec2(130, 50));
    EXPECT_EQ(seen, (Strings{"left began 1", "right began 2", "left moved 1 by 10", "right moved 2 by -20",
                             "right ended 2 from 900 prev 880 at 870", "left ended 1 from 100 prev 110 at 130"}));
}

// The claimant hears a single began for two injected ones, and the touch remains its own, as the
// cancel still reaches it.
TEST_F(Events, BeganForAnIdThatIsDownIsIgnored) {
    Node* n = child(scene, 0);
    bind(n, "n", true, true);
    dispatcher()->injectTouchBegan(3, Vec2());
    dispatcher()->injectTouchBegan(3, Vec2());
    dispatcher()->injectTouchCancelled(3, Vec2());
    EXPECT_EQ(log.take(), (Strings{"n:began", "n:cancelled"}));
}

// Changes to the listener set while a touch is being offered: a removal counts at once, so middle
// is not called, whereas an addition waits for the next touch, even though priority -1 would have
// put it first.
TEST_F(Events, ListenerRemovedOrAddedDuringDispatch) {
    Node* back = child(scene, 0);
    Node* middle = child(scene, 1);
    Node* front = child(scene, 2);
    bind(back, "back");
    EventListener* victim = bind(middle, "middle");
    auto* remover = EventListenerTouchOneByOne::create();
    EventListenerTouchOneByOne* late = log.make("late", false, false);
    remover->onTouchBegan = [&](Touch*, Event*) {
        log.entries.push_back("front:began");
        dispatcher()->removeEventListener(victim);
        dispatcher()->addEventListenerWithFixedPriority(late, -1);
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(remover, front);

    dispatcher()->injectTouchBegan(0, Vec2());
    EXPECT_EQ(log.take(), (Strings{"front:began", "back:began"}));
    EXPECT_FALSE(victim->isRegistered());
    // The remover must go before the second touch, or its callback would run again and add late a
    // second time. That touch has id 1 because id 0 was never ended, and a began for an id that is
    // down is ignored.
    dispatcher()->removeEventListener(remover);
    dispatcher()->injectTouchBegan(1, Vec2());
    EXPECT_EQ(log.take(), (Strings{"late:began", "back:began"}));
}

// The node dies inside its own callback, yet the true it returns still counts: the touch is
// swallowed and back is not asked. As the listener went with the node, no ended follows.
TEST_F(Events, NodeRemovedDuringItsOwnBeganStillSwallowsAndGetsNothingMore) {
    Node* back = child(scene, 0);
    Node* popup = child(scene, 1);
    bind(back, "back", true, true);
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    // The test needs its own reference to look at the listener after the node and the dispatcher
    // have let go of it.
    l->retain();
    int ended = 0;
    l->onTouchBegan = [popup](Touch*, Event*) {
        popup->removeFromParent();  // the parent held the only reference: the node is gone now
        return true;
    };
    l->onTouchEnded = [&ended](Touch*, Event*) { ++ended; };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, popup);
    // Also drops the creation reference of popup, so that removing it from its parent in the
    // callback really destroys it rather than just detaching it.
    frames(1);  // only the dispatcher and this test hold the listener now

    tap();
    EXPECT_FALSE(l->isRegistered());
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(log.take().empty());
    tap();
    EXPECT_EQ(log.take(), (Strings{"back:began", "back:ended"}));
    // The one left is the test's own, which shows that the dispatcher dropped its reference after
    // the dispatch.
    EXPECT_EQ(l->getReferenceCount(), 1u);
    l->release();
}

// Detaching without cleanup keeps the listeners registered but paused, down through the subtree,
// and adding the node again resumes them. Removal with cleanup unregisters them, including that of
// the inner node.
TEST_F(Events, CleanupRemovesListenersAndDetachingPausesThem) {
    Node* n = child(scene, 0);
    Node* inner = child(n, 0);
    EventListener* outerL = bind(n, "n");
    EventListener* innerL = bind(inner, "inner");
    n->retain();
    n->removeFromParentAndCleanup(false);
    EXPECT_TRUE(outerL->isPaused());
    EXPECT_TRUE(innerL->isPaused());
    scene->addChild(n);
    EXPECT_FALSE(innerL->isPaused());
    n->release();
    // Retained before the frame and the final removal, which together take away the other
    // references. The count of 1 at the end proves that nothing else holds the listener.
    innerL->retain();
    frames(1);
    n->removeFromParent();
    EXPECT_FALSE(innerL->isRegistered());
    EXPECT_EQ(innerL->getReferenceCount(), 1u);
    innerL->release();
}

// Custom listeners share the ordering of touches, so the one at fixed priority -1 runs before the
// one bound to the scene. After the first is removed, the bound one still gets the event.
TEST_F(Events, CustomEventReachesListenersOfThatNameOnly) {
    std::vector<std::string> seen;
    auto* recreated = EventListenerCustom::create("event_renderer_recreated", [&](EventCustom* e) {
        seen.push_back("fixed " + e->getEventName());
    });
    auto* other = EventListenerCustom::create("other", [&](EventCustom*) { seen.push_back("other"); });
    auto* bound = EventListenerCustom::create("event_renderer_recreated", [&](EventCustom*) { seen.push_back("bound"); });
    dispatcher()->addEventListenerWithFixedPriority(recreated, -1);
    dispatcher()->addEventListenerWithFixedPriority(other, -1);
    dispatcher()->addEventListenerWithSceneGraphPriority(bound, scene);

    dispatcher()->dispatchCustomEvent("event_renderer_recreated");
    EXPECT_EQ(seen, (Strings{"fixed event_renderer_recreated", "bound"}));
    seen.clear();
    dispatcher()->removeEventListener(recreated);
    dispatcher()->dispatchCustomEvent("event_renderer_recreated");
    EXPECT_EQ(seen, (Strings{"bound"}));
}

// Pins the numeric key codes, so reordering the enum fails here. A to Z spans 124 to 149, which is
// 26 consecutive values, and KEY_9 must lie 9 above KEY_0.
TEST_F(Events, KeyboardListenerGetsPressAndReleaseWithTheGameKeyCodes) {
    EXPECT_EQ(static_cast<int>(KeyCode::KEY_A), 124);
    EXPECT_EQ(static_cast<int>(KeyCode::KEY_Z), 149);
    EXPECT_EQ(static_cast<int>(KeyCode::KEY_9), static_cast<int>(KeyCode::KEY_0) + 9);
    std::vector<std::string> seen;
    auto* l = EventListenerKeyboard::create();
    l->onKeyPressed = [&](KeyCode k, Event*) { seen.push_back("press " + std::to_string(static_cast<int>(k))); };
    l->onKeyReleased = [&](KeyCode k, Event*) { seen.push_back("release " + std::to_string(static_cast<int>(k))); };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
    dispatcher()->handleKey(KeyCode::KEY_A, true);
    dispatcher()->handleKey(KeyCode::KEY_A, false);
    // Pausing the node silences its keyboard listener too, so the release of KEY_BACK adds no
    // third entry.
    scene->pause();
    dispatcher()->handleKey(KeyCode::KEY_BACK, false);
    EXPECT_EQ(seen, (Strings{"press 124", "release 124"}));
}

// The frame is twice the design size both ways, and frame y runs downwards while design y runs
// upwards. So (200, 1240) becomes x = 200 / 2 = 100 and y = (1440 - 1240) / 2 = 100.
TEST_F(Events, FrameTapIsMappedThroughTheViewWithIdZero) {
    GLView* view = GLView::createWithFrameSize("test", Size(2560, 1440));
    view->setDesignResolutionSize(1280, 720, ResolutionPolicy::EXACT_FIT);
    director()->setOpenGLView(view);
    std::vector<std::string> seen;
    auto* l = EventListenerTouchOneByOne::create();
    auto record = [&](const char* phase, Touch* t) {
        seen.push_back(std::string(phase) + " " + std::to_string(t->getId()) + " " +
                       std::to_string(static_cast<int>(t->getLocation().x)) + "," +
                       std::to_string(static_cast<int>(t->getLocation().y)));
    };
    l->onTouchBegan = [&](Touch* t, Event*) {
        record("began", t);
        return true;
    };
    l->onTouchEnded = [&](Touch* t, Event*) { record("ended", t); };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
    dispatcher()->injectFrameTap(Vec2(200, 1240));
    EXPECT_EQ(seen, (Strings{"began 0 100,100", "ended 0 100,100"}));
}

// Dispatch is entered again from within a callback, with the same id 0 as the outer tap. The
// target gets its began, so the id is already free when ended is delivered.
TEST_F(Events, TapInjectedFromAnEndedCallbackReachesWhatLiesBehind) {
    // An overlay that, once tapped, hides and passes the tap on to the target under it.
    Node* target = child(scene, 0);
    Node* overlay = child(scene, 1);
    bind(target, "target", true, true);
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    l->onTouchEnded = [&](Touch*, Event*) {
        // Must come before the injected tap. A visible overlay would claim and swallow that tap as
        // well, and its ended callback would inject yet another.
        overlay->setVisible(false);
        dispatcher()->injectFrameTap(Vec2(10, 10));
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, overlay);
    tap();
    EXPECT_EQ(log.take(), (Strings{"target:began", "target:ended"}));
}

}  // namespace
