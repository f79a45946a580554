/*
 * Runs actions on nodes in a live scene, steps time frame by frame and compares node properties
 * with numbers worked out by hand. Three tables (values, easings, reverses) feed parameterised
 * tests: a case stores functions rather than finished actions, so the test body builds a fresh
 * action, runs it on the fixture's node, steps a chosen number of frames and checks the outcome.
 * The single tests cover what a table cannot show: hand-over between parts, callbacks and their
 * frames, repeats, cloning, and what happens to actions when nodes leave, pause or stop.
 * ActionsTest supplies the shared scene and node, and frames() moves time on, at 1/60 s a frame
 * unless a test passes another step.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/ActionProgress.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Implementing PercentTarget is what sets this node apart from a plain Node for the progress
// actions; ProgressOnAPlainNodeOnlyTakesTime runs the same kind of action without it.
class BarNode : public Node, public PercentTarget {
public:
    ENGINE_CREATE_FUNC(BarNode)
    void setPercent(float p) override { percent = p; }
    float getPercent() const override { return percent; }
    // Starts at 20, not 0, so that a progress action which ignored the current value would give a
    // different midpoint: 20 to 80 is 50 at half time, 0 to 80 would be 40.
    float percent = 20;
};

// Counts its live instances, so a test can tell that a removed node was really destroyed and not
// just detached from its parent.
class Probe : public Node {
public:
    ENGINE_CREATE_FUNC(Probe)
    static int alive;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
};
// Static, so the count outlives a single test; the tests that read it set it to 0 before creating
// a Probe.
int Probe::alive = 0;

// A running scene with one node in it at the origin, scale 1, opacity 255, white.
class ActionsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        director()->runWithScene(scene);
        // This frame passes before the node exists, so the frame counts in the tests start from
        // zero for anything run on the node.
        frames(1);
        node = Node::create();
        scene->addChild(node);
    }
    // Counts actions as they were handed to runAction: a Spawn of three parts is one, as
    // SpawnRunsTogetherAndLastsAsTheLongest checks.
    size_t running(Node* n) const { return n->getNumberOfRunningActions(); }

    // Plain pointers that hold no reference of their own; they are good only while the scene is
    // running and the node is still in it.
    Scene* scene = nullptr;
    Node* node = nullptr;
};

// --- Values at chosen frames (60 frames = 1 s) ---

struct ValueCase {
    std::string name;
    // Puts the node in its starting state before the action is run; none leaves it as the fixture
    // made it.
    std::function<void(Node*)> setup;
    // A factory, because gtest builds the table while registering tests, before any SetUp has run,
    // and the action must be made inside the test.
    std::function<Action*()> make;
    int frames;
    // Picks the one number to compare, so properties of different types fit a single float check.
    std::function<float(Node*)> read;
    float want;
};

float posX(Node* n) { return n->getPositionX(); }
float posY(Node* n) { return n->getPositionY(); }
float scaleX(Node* n) { return n->getScaleX(); }
float scaleY(Node* n) { return n->getScaleY(); }
// The 2D rotation doubles as the z axis of the 3D one, which is how the RotateTo3DZ and
// RotateBy3DKeepsZ cases can read it here.
float rotZ(Node* n) { return n->getRotation(); }
float rotX(Node* n) { return n->getRotation3D().x; }
float rotY(Node* n) { return n->getRotation3D().y; }
float skewX(Node* n) { return n->getSkewX(); }
float skewY(Node* n) { return n->getSkewY(); }
float opacity(Node* n) { return n->getOpacity(); }
float red(Node* n) { return n->getColor().r; }
float green(Node* n) { return n->getColor().g; }
float blue(Node* n) { return n->getColor().b; }
// Turns the flag into 1 or 0 so that visibility goes through the same comparison as the numeric
// properties.
float visible(Node* n) { return n->isVisible() ? 1.0f : 0.0f; }
void none(Node*) {}

// Two control points, then the end point. From (0, 0) at t = 0.25, x = 3 * 0.75 * 0.0625 * 100 +
// 0.015625 * 100 = 15.625 and y = 3 * 0.5625 * 0.25 * 100 + 14.0625 = 56.25. At t = 0.5 the point
// is (50, 75).
const BezierConfig kArc{{0, 100}, {100, 100}, {100, 0}};

std::vector<ValueCase> valueCases() {
    // Captures x and y by value, since the returned function is called long after at() has
    // returned.
    auto at = [](float x, float y) { return [x, y](Node* n) { n->setPosition(x, y); }; };
    // Opacity and colour drop the fraction: 255 to 128 is 191.5 at half time and must read 191.
    // RotateTo reduces the start modulo 360 and then adjusts the difference by one turn at most:
    // from 350 to 10 the difference -340 becomes 20, ending at 370; from 370 to 1440 the start
    // becomes 10, the difference 1430 becomes 1070, and the end is 1080. Relative actions build on
    // the state set up before: scale 1.5 under ScaleBy 2 ends at 3.
    return {
        {"MoveToHalf", none, [] { return MoveTo::create(1, {100, 40}); }, 30, posX, 50},
        {"MoveToEndExact", none, [] { return MoveTo::create(1, {100, 40}); }, 60, posY, 40},
        {"MoveByFromStart", at(10, 10), [] { return MoveBy::create(1, {60, -30}); }, 20, posY, 0},
        {"ScaleToUniform", none, [] { return ScaleTo::create(1, 3); }, 30, scaleY, 2},
        {"ScaleToPerAxisNegative", none, [] { return ScaleTo::create(1, 2, -1); }, 60, scaleY, -1},
        {"ScaleToPerAxisX", none, [] { return ScaleTo::create(1, 2, -1); }, 30, scaleX, 1.5f},
        {"ScaleByMultiplies", [](Node* n) { n->setScale(1.5f); }, [] { return ScaleBy::create(1, 2); }, 60, scaleX, 3},
        {"RotateToHalf", none, [] { return RotateTo::create(1, 90); }, 30, rotZ, 45},
        {"RotateToTakesShortTurn", [](Node* n) { n->setRotation(350); }, [] { return RotateTo::create(1, 10); }, 60,
         rotZ, 370},
        {"RotateToStartsModulo360", [](Node* n) { n->setRotation(-400); }, [] { return RotateTo::create(1, 0); }, 60,
         rotZ, 0},
        {"RotateBy2D", [](Node* n) { n->setRotation(10); }, [] { return RotateBy::create(1, 360); }, 15, rotZ, 100},
        {"RotateBy3DOnlyY", [](Node* n) { n->setRotation(5); }, [] { return RotateBy::create(1, Vec3(0, 90, 0)); },
         30, rotY, 45},
        {"RotateBy3DKeepsZ", [](Node* n) { n->setRotation(5); }, [] { return RotateBy::create(1, Vec3(0, 90, 0)); },
         30, rotZ, 5},
        // Far 3D targets: start modulo 360, one turn taken off, whole turns remain.
        {"RotateTo3DX", [](Node* n) { n->setRotation3D({30, 370, 0}); },
         [] { return RotateTo::create(1, Vec3(2250, 1440, 90)); }, 60, rotX, 1890},
        {"RotateTo3DY", [](Node* n) { n->setRotation3D({30, 370, 0}); },
         [] { return RotateTo::create(1, Vec3(2250, 1440, 90)); }, 60, rotY, 1080},
        {"RotateTo3DZ", [](Node* n) { n->setRotation3D({30, 370, 0}); },
         [] { return RotateTo::create(1, Vec3(2250, 1440, 90)); }, 30, rotZ, 45},
        {"SkewToX", [](Node* n) { n->setSkewX(30); n->setSkewY(-30); }, [] { return SkewTo::create(1, 0, 0); }, 30,
         skewX, 15},
        {"SkewToY", [](Node* n) { n->setSkewX(30); n->setSkewY(-30); }, [] { return SkewTo::create(1, 0, 0); }, 60,
         skewY, 0},
        {"FadeToHalf", none, [] { return FadeTo::create(1, 128); }, 30, opacity, 191},
        {"FadeOutHalf", none, [] { return FadeOut::create(1); }, 30, opacity, 127},
        {"FadeOutEnd", none, [] { return FadeOut::create(1); }, 60, opacity, 0},
        {"FadeInQuarter", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(1); }, 15, opacity, 63},
        {"TintToRed", none, [] { return TintTo::create(1, 0, 128, 255); }, 30, red, 127},
        {"TintToGreen", none, [] { return TintTo::create(1, 0, 128, 255); }, 30, green, 191},
        {"TintToBlue", none, [] { return TintTo::create(1, 0, 128, 255); }, 30, blue, 255},
        // y = h * 4 * f * (1 - f) on top of the straight line, f = fraction of the hop.
        {"JumpToPeak", none, [] { return JumpTo::create(1, {200, 0}, 100, 1); }, 30, posY, 100},
        {"JumpToQuarter", none, [] { return JumpTo::create(1, {200, 0}, 100, 1); }, 15, posY, 75},
        {"JumpToX", none, [] { return JumpTo::create(1, {200, 0}, 100, 1); }, 15, posX, 50},
        {"JumpToLands", none, [] { return JumpTo::create(0.5f, {200, -480}, 250, 1); }, 30, posY, -480},
        {"JumpByInPlaceTwoHops", at(0, 10), [] { return JumpBy::create(1, {0, 0}, 20, 2); }, 15, posY, 30},
        {"JumpByBetweenHops", at(0, 10), [] { return JumpBy::create(1, {0, 0}, 20, 2); }, 30, posY, 10},
        {"BezierToQuarterX", none, [] { return BezierTo::create(1, kArc); }, 15, posX, 15.625f},
        {"BezierToQuarterY", none, [] { return BezierTo::create(1, kArc); }, 15, posY, 56.25f},
        {"BezierToHalfX", none, [] { return BezierTo::create(1, kArc); }, 30, posX, 50},
        {"BezierToHalfY", none, [] { return BezierTo::create(1, kArc); }, 30, posY, 75},
        {"BezierToAbsoluteFromElsewhere", at(100, 100), [] { return BezierTo::create(1, kArc); }, 60, posY, 0},
        {"BezierByRelative", at(10, 10), [] { return BezierBy::create(1, kArc); }, 30, posY, 85},
        {"PlaceAtFirstFrame", none, [] { return Place::create({5, 6}); }, 1, posY, 6},
        {"Hide", none, [] { return Hide::create(); }, 1, visible, 0},
        {"Show", [](Node* n) { n->setVisible(false); }, [] { return Show::create(); }, 1, visible, 1},
        {"Toggle", none, [] { return ToggleVisibility::create(); }, 1, visible, 0},
    };
}

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of ValueCase;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class ActionValue : public ActionsTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ActionValue, AtFrame) {
    const ValueCase& c = GetParam();
    // Must come before the action is run, so that the action starts from this state.
    c.setup(node);
    node->runAction(c.make());
    frames(c.frames);
    // Loose enough for the rounding of summed frame times, yet tight enough to tell 191 from 191.5
    // in the opacity and colour cases.
    EXPECT_NEAR(c.read(node), c.want, 1e-3) << c.name;
}

// The case name becomes part of the test name, so names must be unique within the table and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, ActionValue, ::testing::ValuesIn(valueCases()),
                         [](const auto& info) { return info.param.name; });

// --- Easings: x of a 1 s MoveTo(100, 0) under the ease ---

struct EaseCase {
    std::string name;
    // Takes and returns an ActionInterval, so eases can be nested, as SineOutOfSineOut does.
    std::function<ActionInterval*(ActionInterval*)> wrap;
    int frames;
    float wantX;
};

// Turns an ease class into a function value for the table, so that a row only names the class.
template <class E>
std::function<ActionInterval*(ActionInterval*)> ease() {
    return [](ActionInterval* a) { return E::create(a); };
}

std::vector<EaseCase> easeCases() {
    // The expected x is 100 times the curve at the frame's fraction of a second. CubicInOut at
    // frame 15 is 4 * 0.25^3 = 0.0625, so 6.25, and at frame 45 it mirrors to 93.75. SineOut twice
    // at frame 30 is sin(0.70711 * pi / 2) = 0.89602. The back curves leave the 0 to 100 range on
    // the way, so a clamp on the eased fraction would break them.
    return {
        {"BackInDipsBelowStart", ease<EaseBackIn>(), 6, -1.431422f},
        {"BackInHalf", ease<EaseBackIn>(), 30, -8.76975f},
        {"BackOutOvershoots", ease<EaseBackOut>(), 30, 108.76975f},
        {"SineIn", ease<EaseSineIn>(), 30, 29.28932f},
        {"SineOut", ease<EaseSineOut>(), 30, 70.71068f},
        {"SineInOut", ease<EaseSineInOut>(), 15, 14.64466f},
        {"CubicIn", ease<EaseCubicIn>(), 30, 12.5f},
        {"CubicOut", ease<EaseCubicOut>(), 30, 87.5f},
        {"CubicInOutFirstHalf", ease<EaseCubicInOut>(), 15, 6.25f},
        {"CubicInOutSecondHalf", ease<EaseCubicInOut>(), 45, 93.75f},
        {"QuarticIn", ease<EaseQuarticIn>(), 30, 6.25f},
        {"QuarticOut", ease<EaseQuarticOut>(), 30, 93.75f},
        {"QuarticInOut", ease<EaseQuarticInOut>(), 15, 3.125f},
        {"SineOutOfSineOut", [](ActionInterval* a) { return EaseSineOut::create(EaseSineOut::create(a)); }, 30,
         89.60190f},
        {"BackInEndsOnTarget", ease<EaseBackIn>(), 60, 100},
        {"BackOutEndsOnTarget", ease<EaseBackOut>(), 60, 100},
        {"QuarticInEndsOnTarget", ease<EaseQuarticIn>(), 60, 100},
    };
}

void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }

class EaseValue : public ActionsTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseValue, AtFrame) {
    const EaseCase& c = GetParam();
    node->runAction(c.wrap(MoveTo::create(1, {100, 0})));
    frames(c.frames);
    // The tolerance is twice that of the plain values; a steep curve magnifies a small error in
    // time.
    EXPECT_NEAR(node->getPositionX(), c.wantX, 2e-3) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Curves, EaseValue, ::testing::ValuesIn(easeCases()),
                         [](const auto& info) { return info.param.name; });

// --- Composites ---

TEST_F(ActionsTest, SequenceHandsOverOnTheFrameTheFirstEnds) {
    node->runAction(Sequence::create(MoveBy::create(0.5f, {60, 0}), MoveBy::create(0.5f, {0, 60})));
    frames(29);
    // 29 of 30 frames at 2 units a frame.
    EXPECT_NEAR(node->getPositionX(), 58, 1e-3);
    frames(1);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-4);
    // The first move ends exactly on this frame with no time left over, so the second has not
    // moved the node yet.
    EXPECT_NEAR(node->getPositionY(), 0, 1e-4);
    frames(1);
    EXPECT_NEAR(node->getPositionY(), 2, 1e-3);
    frames(29);
    EXPECT_NEAR(node->getPositionY(), 60, 1e-4);
    // The sequence is gone on the very frame its last part finishes, not one frame later.
    EXPECT_EQ(running(node), 0u);
}

TEST_F(ActionsTest, SequenceGivesTheNextTheTimeLeftOver) {
    node->runAction(Sequence::create(MoveBy::create(0.25f, {100, 0}), MoveBy::create(0.25f, {0, 100})));
    // Three steps of 0.1 s overshoot the first move by 0.05 s. That remainder goes to the second
    // move: 0.05 / 0.25 of 100 is 20. Dropping it would leave y at 0.
    frames(3, 0.1f);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 20, 1e-3);
}

TEST_F(ActionsTest, CallsRunOnTheFrameTheirIntervalEnds) {
    std::vector<std::pair<std::string, unsigned long long>> calls;
    auto mark = [&](std::string what) {
        // Stores the frame counter with the name, so both order and timing can be checked. The
        // name is copied into the callback, while calls is held by reference and must outlive the
        // sequence.
        return CallFunc::create([&calls, what, this] { calls.emplace_back(what, director()->getTotalFrames()); });
    };
    unsigned long long start = director()->getTotalFrames();
    node->runAction(Sequence::create({mark("first"), DelayTime::create(0.5f), mark("mid"), DelayTime::create(0.25f),
                                      mark("end1"), mark("end2")}));
    frames(60);
    ASSERT_EQ(calls.size(), 4u);
    // The counter still shows its starting value while the first frame's actions run, so something
    // due on the nth frame is logged as start + n - 1: 0.5 s is the 30th frame, hence start + 29,
    // and 0.75 s is the 45th, hence start + 44.
    EXPECT_EQ(calls[0], std::make_pair(std::string("first"), start));
    EXPECT_EQ(calls[1], std::make_pair(std::string("mid"), start + 29));
    EXPECT_EQ(calls[2], std::make_pair(std::string("end1"), start + 44));
    // Instant actions take no time, so both closing calls land on the same frame, in order.
    EXPECT_EQ(calls[3], std::make_pair(std::string("end2"), start + 44));
}

TEST_F(ActionsTest, CallFuncNGetsTheNode) {
    Node* seen = nullptr;
    node->runAction(CallFuncN::create([&](Node* n) { seen = n; }));
    frames(1);
    EXPECT_EQ(seen, node);
}

TEST_F(ActionsTest, SpawnRunsTogetherAndLastsAsTheLongest) {
    node->runAction(Spawn::create(MoveTo::create(1, {100, 0}), FadeTo::create(0.5f, 0), RotateBy::create(0.25f, 90)));
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    // The fade ended on this frame and the rotation 15 frames earlier; both must hold their end
    // values while the move goes on.
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_NEAR(node->getRotation(), 90, 1e-4);
    frames(29);
    // At frame 59 the longest part is one frame short, which keeps the whole Spawn running.
    EXPECT_EQ(running(node), 1u);
    frames(1);
    EXPECT_EQ(running(node), 0u);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-4);
}

TEST_F(ActionsTest, RepeatRunsNTimesAndEndsOnTheLastFrame) {
    int calls = 0;
    node->runAction(Repeat::create(Sequence::create(MoveBy::create(0.25f, {10, 0}), CallFunc::create([&] { ++calls; })), 3));
    frames(15);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-4);
    // Three rounds of 15 frames make 45. Frame 44 is the last one before the third call, so the
    // count must still be 2 here.
    frames(29);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(running(node), 1u);
    frames(1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(running(node), 0u);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-4);
}

TEST_F(ActionsTest, RepeatOfCallAndDelayCallsAtEachStart) {
    int calls = 0;
    // A round lasts 5 frames, since 1/12 s is 5/60 s, and 30 rounds last 150. The call opens the
    // round, so the count goes up at a round's start, not at its end.
    node->runAction(Repeat::create(Sequence::create(CallFunc::create([&] { ++calls; }), DelayTime::create(1 / 12.0f)), 30));
    frames(1);
    EXPECT_EQ(calls, 1);
    frames(5);
    EXPECT_EQ(calls, 2);
    // Frame 149: the last round began after 29 * 5 = 145 frames, so all 30 calls are made while
    // its delay still runs.
    frames(143);
    EXPECT_EQ(calls, 30);
    EXPECT_EQ(running(node), 1u);
    frames(1);
    EXPECT_EQ(running(node), 0u);
    // Finishing the last delay must not open a 31st round.
    EXPECT_EQ(calls, 30);
}

TEST_F(ActionsTest, RepeatForeverKeepsGoing) {
    node->runAction(RepeatForever::create(Sequence::create(RotateBy::create(0.5f, 90), DelayTime::create(0.5f))));
    frames(600);
    // Ten seconds are ten rounds of 90 degrees. The angle is not wrapped at 360, and the wider
    // tolerance leaves room for error built up over 600 frames.
    EXPECT_NEAR(node->getRotation(), 900, 1e-2);
    EXPECT_EQ(running(node), 1u);
    frames(15);
    // A quarter second into the next round is half of its 0.5 s turn, so 45 more.
    EXPECT_NEAR(node->getRotation(), 945, 1e-2);
}

// Relative moves have to add their own change to the current position. If they wrote start plus
// offset instead, the last one to run would wipe out the others; here y must collect 50 from the
// jump and 10 from the curve.
TEST_F(ActionsTest, ConcurrentMovesAddUp) {
    node->runAction(MoveBy::create(1, {100, 0}));
    node->runAction(JumpBy::create(1, {0, 50}, 0, 1));
    node->runAction(BezierBy::create(1, {{0, 0}, {0, 0}, {0, 10}}));
    frames(60);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 60, 1e-3);
}

TEST_F(ActionsTest, MoveByTakesOverOutsideChanges) {
    node->runAction(MoveBy::create(1, {100, 0}));
    frames(30);
    // A change made from outside in mid-move has to survive the remaining frames instead of being
    // overwritten from the remembered start.
    node->setPositionY(40);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 40, 1e-3);
}

// --- Reverse and clone ---

struct ReverseCase {
    std::string name;
    // Returns a FiniteTimeAction because the test calls reverse() on the result.
    std::function<FiniteTimeAction*()> make;
};

std::vector<ReverseCase> reverseCases() {
    // Each action lasts 0.5 s in total, Repeat included with 5 * 0.1 s, because the test expects
    // the turning point at frame 30.
    return {
        {"MoveBy", [] { return MoveBy::create(0.5f, {40, 20}); }},
        {"JumpBy", [] { return JumpBy::create(0.5f, {40, 20}, 30, 2); }},
        {"BezierBy", [] { return BezierBy::create(0.5f, kArc); }},
        {"Sequence", [] { return Sequence::create(MoveBy::create(0.25f, {40, 0}), MoveBy::create(0.25f, {0, 20})); }},
        {"Spawn", [] { return Spawn::create(MoveBy::create(0.5f, {40, 0}), MoveBy::create(0.25f, {0, 20})); }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.1f, {4, 2}), 5); }},
    };
}

void PrintTo(const ReverseCase& c, std::ostream* os) { *os << c.name; }

class Reverse : public ActionsTest, public ::testing::WithParamInterface<ReverseCase> {};

TEST_P(Reverse, WalksBackToTheStart) {
    // An origin of (7, 9) exposes a reverse that returns to (0, 0) instead of to where the node
    // stood.
    node->setPosition(7, 9);
    FiniteTimeAction* there = GetParam().make();
    // reverse() is called before the forward action has run, so it can rely only on the values the
    // action was created with.
    node->runAction(Sequence::create(there, there->reverse()));
    frames(30);
    // Guards against a pass by standing still: the node must have left the start by the turning
    // point.
    EXPECT_NE(node->getPosition(), Vec2(7, 9));
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 7, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 9, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Reverse, ::testing::ValuesIn(reverseCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(ActionsTest, ReversesUndoScaleRotateAndFade) {
    node->setScale(2);
    node->setRotation(10);
    // Scale x goes from 2 * 3 = 6 back to 2 and y from 2 * 0.5 = 1 back to 2, so the reverse has
    // to invert the factor for each axis separately.
    auto there = Spawn::create(ScaleBy::create(0.5f, 3, 0.5f), RotateBy::create(0.5f, 45), FadeOut::create(0.5f));
    node->runAction(Sequence::create(there, there->reverse()));
    frames(30);
    EXPECT_NEAR(node->getScaleX(), 6, 1e-4);
    EXPECT_EQ(node->getOpacity(), 0);
    frames(30);
    EXPECT_NEAR(node->getScaleX(), 2, 1e-4);
    EXPECT_NEAR(node->getScaleY(), 2, 1e-4);
    EXPECT_NEAR(node->getRotation(), 10, 1e-4);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(ActionsTest, BezierReverseRetracesThePath) {
    auto path = BezierBy::create(1, kArc);
    node->runAction(Sequence::create(path, path->reverse()));
    frames(90);  // halfway back: the original's midpoint
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    // A reverse that went back in a straight line would be at y = 0 here; 75 shows that the
    // control points were used as well.
    EXPECT_NEAR(node->getPositionY(), 75, 1e-3);
}

// A factory given a null part returns null instead of a partial action, and runAction accepts null
// and adds nothing, so a failed create can be passed straight on.
TEST_F(ActionsTest, ANullPartMakesNoComposite) {
    EXPECT_EQ(Sequence::create(MoveBy::create(1, {1, 0}), nullptr), nullptr);
    EXPECT_EQ(Spawn::create(nullptr, MoveBy::create(1, {1, 0})), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(EaseSineIn::create(nullptr), nullptr);
    node->runAction(nullptr);
    frames(1);
    EXPECT_EQ(running(node), 0u);
}

TEST_F(ActionsTest, DelayReverseKeepsItsDuration) {
    EXPECT_FLOAT_EQ(DelayTime::create(0.7f)->reverse()->getDuration(), 0.7f);
}

TEST_F(ActionsTest, CloneRunsIndependently) {
    auto seq = Sequence::create(EaseSineOut::create(JumpBy::create(0.5f, {30, 0}, 10, 1)), ScaleTo::create(0.5f, 2));
    Node* other = Node::create();
    scene->addChild(other);
    node->runAction(seq);
    frames(20);
    // Cloned 20 frames into a 30 frame jump. The copy must start from the beginning and from its
    // own node's position, without taking over the progress of the original.
    other->runAction(seq->clone());
    // Frame 60 ends the original, while the clone started 20 frames later and needs until frame
    // 80.
    frames(40);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(node->getScale(), 2, 1e-4);
    frames(20);
    EXPECT_NEAR(other->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(other->getScale(), 2, 1e-4);
}

// --- Progress ---

TEST_F(ActionsTest, ProgressToRunsFromTheCurrentPercent) {
    BarNode* bar = BarNode::create();
    scene->addChild(bar);
    // Place takes no time, so it sits between two timed parts without delaying the second one.
    bar->runAction(Sequence::create(ProgressTo::create(1, 80), Place::create({1, 0}), ProgressFromTo::create(0.5f, 0, 40)));
    frames(30);
    EXPECT_NEAR(bar->percent, 50, 1e-3);
    frames(30);
    EXPECT_NEAR(bar->percent, 0, 1e-4);  // the next part starts on the same frame
    frames(15);
    EXPECT_NEAR(bar->percent, 20, 1e-3);
}

// A target that is not a PercentTarget is accepted: nothing is written to it, and the action still
// ends after its duration.
TEST_F(ActionsTest, ProgressOnAPlainNodeOnlyTakesTime) {
    node->runAction(ProgressTo::create(0.5f, 80));
    frames(30);
    EXPECT_EQ(running(node), 0u);
}

// --- Life of actions ---

TEST_F(ActionsTest, ActionsDieWithTheirNode) {
    bool called = false;
    Probe::alive = 0;
    Probe* probe = Probe::create();
    scene->addChild(probe);
    // The extra reference lets the test look at the action after its node is gone.
    RefPtr<Action> kept(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { called = true; })));
    probe->runAction(kept.get());
    frames(10);
    probe->removeFromParent();
    frames(60);
    EXPECT_FALSE(called);
    EXPECT_EQ(Probe::alive, 0);
    // A count of 1 means kept is the last owner, so nothing else still holds on to the action of
    // the destroyed node.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
}

TEST_F(ActionsTest, RemoveSelfRemovesWithCleanupAndStopsTheRest) {
    bool before = false, after = false;
    Probe::alive = 0;
    Probe* probe = Probe::create();
    scene->addChild(probe);
    Node* child = Node::create();
    probe->addChild(child);
    child->runAction(MoveBy::create(1, {10, 0}));
    probe->runAction(Sequence::create({MoveBy::create(0.25f, {10, 0}), CallFunc::create([&] { before = true; }),
                                       RemoveSelf::create(), CallFunc::create([&] { after = true; })}));
    // A second action on the same node and one on its child must disappear too when RemoveSelf
    // runs.
    probe->runAction(MoveBy::create(1, {0, 10}));
    frames(15);
    EXPECT_TRUE(before);
    EXPECT_FALSE(after);
    // Only the fixture's node is left. From here on probe may not be used, so the checks go
    // through the scene, the counter and the manager.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(Probe::alive, 0);
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, ManyNodesLeavingOneByOneLeaveTheOthersRunning) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 100; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        n->runAction(MoveBy::create(1, {60, 0}));
        nodes.push_back(n);
    }
    frames(10);
    // Removes the even indices, which leaves 50 running nodes spread among the gaps. Only odd
    // entries of the vector may be used afterwards.
    for (size_t i = 0; i < nodes.size(); i += 2) nodes[i]->removeFromParent();
    frames(20);
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 50u);
    EXPECT_NEAR(nodes[1]->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(nodes[99]->getPositionX(), 30, 1e-3);
    // A node added after the removals must run normally alongside the survivors.
    Node* late = Node::create();
    scene->addChild(late);
    late->runAction(MoveBy::create(0.25f, {10, 0}));
    frames(15);
    EXPECT_NEAR(late->getPositionX(), 10, 1e-3);
    // The late move is finished after 15 frames and no longer counted; the other 50 are at frame
    // 45 of 60.
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 50u);
}

TEST_F(ActionsTest, StopAllActionsLeavesChildrenTheirs) {
    Node* child = Node::create();
    node->addChild(child);
    node->runAction(MoveBy::create(1, {100, 0}));
    node->runAction(FadeOut::create(1));
    child->runAction(MoveBy::create(1, {100, 0}));
    frames(30);
    node->stopAllActions();
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    // Stopping the parent at frame 30 froze it at 50, but the child's own move went on to the end.
    EXPECT_NEAR(child->getPositionX(), 100, 1e-3);
}

TEST_F(ActionsTest, StopAllActionsFromACallbackStopsTheRestOfItsSequence) {
    int calls = 0;
    // The stop comes from inside the sequence that is being stepped. The second call would be due
    // on the same frame, so the sequence has to notice the stop between its parts.
    node->runAction(Sequence::create(CallFunc::create([&] { ++calls; node->stopAllActions(); }),
                                     CallFunc::create([&] { ++calls; })));
    frames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionsTest, ActionsPauseWithTheNode) {
    node->runAction(Sequence::create(MoveBy::create(1, {60, 0}), Hide::create()));
    frames(30);
    node->pause();
    // Paused time does not count: after these 100 frames the move is still at its half, and it
    // needs 30 more once resumed.
    frames(100);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    node->resume();
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionsTest, ActionsOfANodeOutsideTheSceneWaitUntilItEnters) {
    Node* loose = Node::create();
    loose->runAction(MoveBy::create(1, {60, 0}));
    frames(30);
    // Compared exactly, because the action must not have taken a single step yet.
    EXPECT_EQ(loose->getPositionX(), 0);
    scene->addChild(loose);
    frames(30);
    // Half the distance after 30 frames in the scene, so the 30 frames spent outside were not
    // caught up.
    EXPECT_NEAR(loose->getPositionX(), 30, 1e-3);
}

}  // namespace
