/*
 * Checks how the monkey's state and vertical speed answer touches, landings, bounces and timers,
 * and how shields, magnets, checkpoints and a fall out of the map behave. A table of cases feeds
 * one parameterised test, which forces a start state on a stopped map without gravity, applies the
 * input and compares the outcome. The other tests open a map and work on the player directly.
 * Effects that come from the frame update, such as gliding or the magnet field, need frames to
 * pass between the action and its check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "RunGameFixture.h"

namespace {

// One input to the monkey in a state, and the state and vertical speed that follow.
struct InputCase {
    const char* name;
    // Written straight onto the player, so a case needs no lead-up to reach its start state.
    int state;
    float vy;  // the speed before the input
    // Gets the fixture as well as the player, so that an input can let frames or seconds pass.
    std::function<void(NodeRunPlayer&, RunGameTest&)> input;
    int stateAfter;
    float vyAfter;  // NAN: not checked
};

// No frame runs between touch and release, so this can't count as a hold.
void tapOn(NodeRunPlayer& p, RunGameTest&) {
    p.onTouchBegan({600, 400});
    p.onTouchEnded();
}
// The finger moves 70 down and only 10 sideways and is not lifted. From a run the touch itself
// starts the jump, which the move then turns into a dive.
void swipeDown(NodeRunPlayer& p, RunGameTest&) {
    p.onTouchBegan({600, 400});
    p.onTouchMoved({610, 330});
}
// The touch stays down while nine frames pass, because gliding starts from the update and not from
// the touch call.
void holdFor(NodeRunPlayer& p, RunGameTest& t) {
    p.onTouchBegan({600, 400});
    t.frames(9);
}
void justFrames(NodeRunPlayer&, RunGameTest& t) { t.frames(1); }

// A row reads: name, start state, speed before, input, state after, speed after. The riding tap,
// for example, starts at -100 and must still be kRiding afterwards, with the speed at kFlapSpeed.
const InputCase kCases[] = {
    {"tap runs into a jump", kRun, 0, tapOn, kJump, NodeRunPlayer::kJumpSpeed},
    {"tap on a turtle jumps", kOnTurtle, 0, tapOn, kJump, NodeRunPlayer::kJumpSpeed},
    {"tap while gliding does nothing", kGlide, -90, tapOn, kGlide, -90},
    {"tap while falling does nothing", kFall, -300, tapOn, kFall, -300},
    {"tap while diving does nothing", kDive, -300, tapOn, kDive, -300},
    {"tap while riding flaps", kRiding, -100, tapOn, kRiding, NodeRunPlayer::kFlapSpeed},
    {"swipe down from a jump dives", kJump, 300, swipeDown, kDive, NodeRunPlayer::kDiveSpeed},
    {"swipe down from a glide dives", kGlide, -90, swipeDown, kDive, NodeRunPlayer::kDiveSpeed},
    {"a swipe down from a run jumps and dives at once", kRun, 0, swipeDown, kDive, NodeRunPlayer::kDiveSpeed},
    {"holding while falling glides", kFall, -400, holdFor, kGlide, NAN},
    {"holding never glides a dive", kDive, -400, holdFor, kDive, NAN},
    {"falling fast without a hold", kJump, -600, justFrames, kFall, NAN},
    {"a glide let go falls", kGlide, -600, justFrames, kFall, NAN},
    {"a box landing keeps a ride", kRiding, -200, [](NodeRunPlayer& p, RunGameTest&) { p.doRun(6); }, kRiding, NAN},
    {"a ground landing ends a ride", kRiding, -200, [](NodeRunPlayer& p, RunGameTest&) { p.doRun(8); }, kRun, NAN},
    {"a dive lands", kDive, -200, [](NodeRunPlayer& p, RunGameTest&) { p.doRun(8); }, kRun, NAN},
    {"the dead stay dead", kDead, 0, [](NodeRunPlayer& p, RunGameTest&) { p.doRun(8); }, kDead, NAN},
    {"a mushroom from a dive goes higher", kDive, -300, [](NodeRunPlayer& p, RunGameTest&) { p.doMushroomBounce(); },
     kJump, NodeRunPlayer::kMushroomDiveSpeed},
    {"a mushroom bounce", kFall, -300, [](NodeRunPlayer& p, RunGameTest&) { p.doMushroomBounce(); }, kJump,
     NodeRunPlayer::kMushroomSpeed},
    {"the pendulum holds still", kJump, 300,
     [](NodeRunPlayer& p, RunGameTest& t) {
         // Two frames follow the contact, so the zero speed is checked after updates too.
         p.onContactPendulum(true);
         t.frames(2);
     },
     kOnPendulum, 0},
    {"off the pendulum", kOnPendulum, 0, [](NodeRunPlayer& p, RunGameTest&) { p.onContactPendulum(false); }, kJump,
     NodeRunPlayer::kPendulumJumpSpeed},
    {"a second fish hit is ignored", kDead, 0,
     [](NodeRunPlayer& p, RunGameTest&) { EXPECT_FALSE(p.onContactFish()); }, kDead, NAN},
    {"the ride ends with a jump out", kRiding, 0,
     [](NodeRunPlayer& p, RunGameTest& t) {
         // Waits a tenth of a second past the ride's length, so the end comes from its own timer.
         p.startRide();
         t.seconds(NodeRunPlayer::kRideSeconds + 0.1f);
     },
     kJump, NAN},
};

// The parameter is an index into kCases, not the case itself.
class RunPlayerStateTest : public RunGameTest, public ::testing::WithParamInterface<int> {};

TEST_P(RunPlayerStateTest, TheInputMovesTheState) {
    const InputCase& c = kCases[GetParam()];
    SCOPED_TRACE(c.name);
    ASSERT_NE(openMap(1), nullptr);
    Map::stop();
    // With no gravity and no scroll, the speed that is read back comes from the input alone.
    run->getPhysicsWorld()->setGravity({0, 0});
    NodeRunPlayer& p = *player();
    // Off the ground, so no landing interferes.
    p.root()->setPositionY(500);
    // Must run before the state and speed are set. A frame after them could already change the
    // case: kJump at -600 turns into kFall within one frame.
    frames(1);
    p.state = c.state;
    p.setVerticalSpeed(c.vy);
    c.input(p, *this);
    EXPECT_EQ(p.state, c.stateAfter);
    // NAN is near no number, so the comparison would fail for each row that leaves the speed open.
    if (!std::isnan(c.vyAfter)) {
        EXPECT_NEAR(p.verticalSpeed(), c.vyAfter, 1);
    }
}

// The end of the range is exclusive and follows the table's size, so a new row is run without a
// change here.
INSTANTIATE_TEST_SUITE_P(Inputs, RunPlayerStateTest, ::testing::Range(0, static_cast<int>(std::size(kCases))));

// Two shields add up; the first hit uses the whole of them.
TEST_F(RunGameTest, ShieldsAddUpAndOneHitUsesThemAll) {
    ASSERT_NE(openMap(1), nullptr);
    NodeRunPlayer& p = *player();
    p.startShield();
    p.startShield();
    // Each shield is worth 10 seconds, and the second adds to the first instead of restarting it.
    EXPECT_FLOAT_EQ(p.shieldTime, 20);
    // False means that the shield took the hit, true further down that the hit killed.
    EXPECT_FALSE(p.onContactEnemy());
    EXPECT_FLOAT_EQ(p.shieldTime, 0);
    EXPECT_TRUE(p.onContactEnemy());
    EXPECT_EQ(p.state, kDead);
}

// A magnet pulls bananas in; once it runs out the field leaves the world, and a second magnet pulls again.
TEST_F(RunGameTest, AMagnetFieldPullsBananasAndComesBackWithTheNextMagnet) {
    ASSERT_NE(openMap(1), nullptr);
    NodeRunPlayer& p = *player();
    p.startMagnet();
    frames(5);
    // The body is kept for the whole test: it is this same one that must leave the world and come
    // back.
    engine::PhysicsBody* field = engine::PhysicsBody::of(p.magnetField());
    ASSERT_NE(field, nullptr);
    EXPECT_NE(field->getWorld(), nullptr);
    EXPECT_EQ(p.magnetField()->getTag(), kTagMagnetField);
    // Cuts the remaining time so that the magnet runs out within the next two frames.
    p.magnetTime = 0.01f;
    frames(2);
    EXPECT_EQ(field->getWorld(), nullptr);
    EXPECT_FALSE(p.magnetField()->isVisible());
    p.startMagnet();
    frames(5);
    EXPECT_NE(field->getWorld(), nullptr);
}

// Running more than half a second after a landing keeps one checkpoint.
TEST_F(RunGameTest, RunningHalfASecondKeepsOneCheckpoint) {
    ASSERT_NE(openMap(1), nullptr);
    // Read after the map is open, because the list then already holds an entry for the start.
    const size_t before = reviveContent().size();
    seconds(0.3f);
    EXPECT_EQ(reviveContent().size(), before);
    seconds(0.4f);
    EXPECT_EQ(reviveContent().size(), before + 1);
    // By now 1.7 seconds have been run without a new landing, so no second checkpoint may appear.
    seconds(1);
    EXPECT_EQ(reviveContent().size(), before + 1);
}

// Out of the map: a fall below the screen ends the run.
TEST_F(RunGameTest, FallingOutOfTheMapEndsTheRun) {
    ASSERT_NE(openMap(1), nullptr);
    player()->root()->setPositionY(-200);
    frames(2);
    EXPECT_EQ(player()->state, kDead);
    EXPECT_NE(run->getChildByName("LayerRunRevive"), nullptr);
}

}  // namespace
