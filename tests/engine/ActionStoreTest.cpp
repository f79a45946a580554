/*
 * Checks that the action store's flat records change nodes exactly as ordinary action objects do.
 * A shape of action tree is built twice through Leaves, once from the built-in classes and once
 * from AsObject subclasses, and run on two nodes that start alike; same() then compares the pair
 * after each frame. The shapes in cases() feed the parameterized test. The other tests exercise
 * the store's bookkeeping: pausing, tags, stopping, removed nodes, parts ending among running
 * ones, and the closing of gaps.
 */
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A built-in action under another class name: the store leaves it (and any composite holding
// it) to the object path, so the same tree runs both ways.
template <class Base>
struct AsObject : Base {};

// Makes each built-in leaf, as itself or under another name.
struct Leaves {
    bool objects;
    template <class T, class... Args>
    FiniteTimeAction* make(Args... args) const {
        if (objects) return createWithInit<AsObject<T>>(args...);
        return createWithInit<T>(args...);
    }
    FiniteTimeAction* moveBy(float d, Vec2 v) const { return make<MoveBy>(d, v); }
    FiniteTimeAction* moveTo(float d, Vec2 v) const { return make<MoveTo>(d, v); }
    FiniteTimeAction* scaleTo(float d, float x, float y) const { return make<ScaleTo>(d, x, y); }
    FiniteTimeAction* scaleBy(float d, float x, float y) const { return make<ScaleBy>(d, x, y); }
    FiniteTimeAction* fadeTo(float d, uint8_t o) const { return make<FadeTo>(d, o); }
    FiniteTimeAction* fadeOut(float d) const { return make<FadeOut>(d); }
    FiniteTimeAction* rotateTo(float d, float a) const { return make<RotateTo>(d, Vec3(0, 0, a), false); }
    FiniteTimeAction* rotateBy(float d, float a) const { return make<RotateBy>(d, Vec3(0, 0, a), false); }
    FiniteTimeAction* tintTo(float d, Color3B c) const { return make<TintTo>(d, c); }
    FiniteTimeAction* delay(float d) const { return make<DelayTime>(d); }
};

struct Case {
    const char* name;
    // Builds a new tree on each call, so the two nodes of a comparison do not share an action.
    std::function<Action*(const Leaves&)> make;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const std::vector<Case>& cases() {
    // Built on the first call and kept. A shape added here becomes a test of its own; its name
    // must stay unique once everything but letters and digits is dropped.
    static const std::vector<Case> all = {
        {"move", [](const Leaves& l) { return l.moveBy(0.5f, {30, -10}); }},
        {"zero-length move", [](const Leaves& l) { return l.moveTo(0, {7, 7}); }},
        {"sequence",
         [](const Leaves& l) {
             // The parts last 0.3 + 0.25 + 0.1 + 0.2 + 0.4 + 0.15 = 1.4 s, so the 0.7 s stall in
             // the test can cross several of them in one frame.
             return Sequence::create({l.moveTo(0.3f, {100, 50}), l.scaleBy(0.25f, 2, 0.5f), l.delay(0.1f),
                                      l.fadeTo(0.2f, 40), l.rotateTo(0.4f, 270), l.tintTo(0.15f, {10, 200, 90})});
         }},
        {"repeat",
         [](const Leaves& l) {
             return Repeat::create(Sequence::create(l.rotateBy(0.2f, 45), l.scaleTo(0.1f, 1.5f, 1.5f)), 4);
         }},
        {"repeat a leaf", [](const Leaves& l) { return Repeat::create(l.moveBy(0.05f, {1, 2}), 7); }},
        {"forever",
         [](const Leaves& l) {
             return RepeatForever::create(Sequence::create(l.moveBy(0.5f, {10, 5}), l.scaleTo(0.4f, 1.5f, 1.5f),
                                                           l.fadeOut(0.3f)));
         }},
        {"sequence with a part made longer after it",
         [](const Leaves& l) {
             FiniteTimeAction* move = l.moveBy(0.2f, {12, 4});
             Action* sequence = RepeatForever::create(Sequence::create(move, l.fadeTo(0.3f, 20), l.scaleTo(0.1f, 2, 2)));
             // Done after the sequence is made, so the move's own 0.45 s no longer agrees with the
             // 0.2 s it had then. Both paths have to settle that difference alike.
             move->setDuration(0.45f);
             return sequence;
         }},
        {"forever of zero length",
         [](const Leaves& l) {
             // Elapsed time cannot say how many cycles of no length fit in a frame, so both paths
             // must agree on it by rule.
             return RepeatForever::create(static_cast<ActionInterval*>(l.moveBy(0, {1, 0})));
         }},
    };
    return all;
}

// TEST_P bodies read their shape with GetParam(). The TEST_F tests further down use this fixture
// under another name and have no parameter, so GetParam() must not be called there.
class ActionStoreTest : public EngineTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        director()->runWithScene(scene);
        frames(1);
    }
    Node* add() {
        Node* n = Node::create();
        n->setPosition(5, 5);
        scene->addChild(n);
        return n;
    }
    Scene* scene = nullptr;
};

::testing::AssertionResult same(const Node* a, const Node* b) {
    // Compares without a tolerance: the flat path has to reach the very same floats, not close
    // ones.
    if (a->getPosition() == b->getPosition() && a->getScaleX() == b->getScaleX() &&
        a->getScaleY() == b->getScaleY() && a->getOpacity() == b->getOpacity() &&
        a->getRotation() == b->getRotation() && a->getColor() == b->getColor())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "flat at (" << a->getPositionX() << "," << a->getPositionY() << ") scale "
                                         << a->getScaleX() << " opacity " << int(a->getOpacity()) << " rotation "
                                         << a->getRotation() << "; object at (" << b->getPositionX() << ","
                                         << b->getPositionY() << ") scale " << b->getScaleX() << " opacity "
                                         << int(b->getOpacity()) << " rotation " << b->getRotation();
}

TEST_P(ActionStoreTest, FlatRecordsSetWhatTheObjectsSetFrameByFrame) {
    Node* flat = add();
    Node* object = add();
    flat->runAction(GetParam().make(Leaves{false}));
    object->runAction(GetParam().make(Leaves{true}));
    // Frames of uneven length, a long stall among them, and a move from outside that the
    // running moves take over.
    const float steps[] = {1 / 60.0f, 1 / 60.0f, 1 / 30.0f, 0.004f, 0.7f, 1 / 60.0f, 1 / 144.0f};
    // The seven steps add up to about 0.79 s, so 240 frames cover some 27 s: finite shapes end
    // well within the run and the endless ones go round many times.
    for (int i = 0; i < 240; ++i) {
        // Frames 2, 25, 48 and so on. As 23 and 7 have no common factor, the eleven nudges come
        // before steps at all seven places in the list.
        if (i % 23 == 2) {
            flat->setPositionX(flat->getPositionX() + 3);
            object->setPositionX(object->getPositionX() + 3);
        }
        frames(1, steps[i % 7]);
        ASSERT_TRUE(same(flat, object)) << GetParam().name << " frame " << i;
        ASSERT_EQ(flat->getNumberOfRunningActions(), object->getNumberOfRunningActions())
            << GetParam().name << " frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ActionStoreTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             // Test names take only letters, digits and underscores, so
                             // "zero-length move" becomes zerolengthmove. isalnum() is undefined
                             // for most negative values, hence the unsigned char.
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

using FlatActions = ActionStoreTest;

TEST_F(FlatActions, PauseStopAndTagsActOnTheRecord) {
    Node* n = add();
    Action* move = MoveBy::create(1, {60, 0});
    move->setTag(4);
    n->runAction(move);
    frames(30);
    const float halfway = n->getPositionX();
    // Half of 60 from a start at 5 gives 35. One frame at 60 a second moves it by 1, so a
    // tolerance of 0.5 still notices a frame too many or too few.
    EXPECT_NEAR(halfway, 35, 0.5f);
    EXPECT_EQ(n->getActionByTag(4), move);

    n->pause();
    frames(30);
    EXPECT_EQ(n->getPositionX(), halfway);
    n->resume();
    frames(15);
    // 30 frames before the pause and 15 after it make 45, so 5 + 45 = 50; the paused frames do not
    // count.
    EXPECT_NEAR(n->getPositionX(), 50, 0.5f);

    n->stopActionByTag(4);
    const float stopped = n->getPositionX();
    frames(30);
    EXPECT_EQ(n->getPositionX(), stopped);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(FlatActions, ManyNodesEndAndGoAwayInAnyOrder) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 200; ++i) {
        Node* n = add();
        // Moves last 0 to 0.16 s and the fade 0.1 s, so a sequence takes 0.1 to 0.26 s. The 5
        // frames below, about 0.08 s, end none of them.
        n->runAction(Sequence::create(MoveBy::create(0.01f * (i % 17), {1, 0}), FadeTo::create(0.1f, 0)));
        nodes.push_back(n);
    }
    // Half go while running, which leaves dead records for the store to compact away.
    for (size_t i = 0; i < nodes.size(); i += 2) nodes[i]->removeFromParent();
    frames(5);
    // Even nodes are gone and their pointers must not be used again. Of the odd ones, 1, 5, 9 and
    // so on are stopped midway, while 3, 7, 11 and so on run to the end and are checked below.
    for (size_t i = 1; i < nodes.size(); i += 4) nodes[i]->stopAllActions();
    frames(60);
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
    for (size_t i = 3; i < nodes.size(); i += 4) {
        EXPECT_EQ(nodes[i]->getOpacity(), 0) << i;
        EXPECT_EQ(nodes[i]->getPositionX(), 6) << i;
    }
    // New actions still run after the compaction.
    nodes[3]->runAction(MoveBy::create(0.1f, {10, 0}));
    frames(10);
    EXPECT_EQ(nodes[3]->getPositionX(), 16);
}

// The store steps runs of records whose parts go on in one loop and leaves it at each record
// whose part ends: with parts of many lengths, such records fall anywhere among the others, the
// last few of the array too, and the others go on past records stopped midway.
TEST_F(FlatActions, PartsEndingAmongRunningOnesStepAsTheirObjects) {
    std::vector<std::pair<Node*, Node*>> twins;
    for (int i = 0; i < 90; ++i) {
        // Moves last 0.05 to 0.18 s, and a whole cycle is 1.5 * d + 0.04, so 0.115 to 0.31 s:
        // neighbouring records drift apart and their parts end on different frames.
        const float d = 0.05f + 0.013f * static_cast<float>(i % 11);
        auto make = [d, i](const Leaves& l) {
            return RepeatForever::create(Sequence::create(l.moveBy(d, {3, 1}), l.fadeTo(d * 0.5f, static_cast<uint8_t>(i)),
                                                          l.scaleTo(0.04f, 1.2f, 0.8f)));
        };
        twins.emplace_back(add(), add());
        twins.back().first->runAction(make(Leaves{false}));
        twins.back().second->runAction(make(Leaves{true}));
    }
    for (int f = 0; f < 150; ++f) {
        if (f == 70)
            for (size_t i = 0; i < twins.size(); i += 7) {
                twins[i].first->stopAllActions();
                twins[i].second->stopAllActions();
            }
        frames(1, f % 5 == 0 ? 1 / 30.0f : 1 / 60.0f);
        for (size_t i = 0; i < twins.size(); ++i)
            ASSERT_TRUE(same(twins[i].first, twins[i].second)) << "pair " << i << " frame " << f;
    }
}

// Short actions started and ended by the hundred leave gaps among the parts, which the store
// closes up under cycles still running; those go on exactly as their objects do.
TEST_F(FlatActions, RunningCyclesGoOnWhileEndedOnesAreClosedUp) {
    std::vector<std::pair<Node*, Node*>> twins;
    Node* busy = add();
    for (int f = 0; f < 400; ++f) {
        if (f % 40 == 0) {
            const float d = 0.3f + 0.01f * static_cast<float>(f / 40);
            auto make = [d](const Leaves& l) {
                return RepeatForever::create(
                    Sequence::create(l.moveBy(d, {4, 1}), l.scaleTo(0.2f, 1.5f, 0.5f), l.fadeTo(0.1f, 40)));
            };
            twins.emplace_back(add(), add());
            twins.back().first->runAction(make(Leaves{false}));
            twins.back().second->runAction(make(Leaves{true}));
        }
        // Each lasts 0.06 s, just under four frames, so about two dozen are alive at a time and
        // 2400 are made in all.
        for (int k = 0; k < 6; ++k)
            busy->runAction(Sequence::create(DelayTime::create(0.02f), MoveBy::create(0.02f, {0, 1}),
                                             FadeTo::create(0.02f, static_cast<uint8_t>(k))));
        frames(1);
        for (const auto& [flat, object] : twins) ASSERT_TRUE(same(flat, object)) << "frame " << f;
    }
    frames(10);
    // Overlapping moves add up: 2400 moves of 1 from a start at 5 give 2405. The tolerance covers
    // the rounding of many small steps, yet is far below one missing move.
    EXPECT_NEAR(busy->getPositionY(), 5 + 6 * 400, 0.05f);
    EXPECT_EQ(busy->getNumberOfRunningActions(), 0u);
}

}  // namespace
