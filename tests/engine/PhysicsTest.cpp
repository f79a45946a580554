/*
 * Tests the physics world through scenes that run frame by frame. The fixture starts a physics
 * scene, places nodes with bodies, and records each contact begin and separation through one
 * listener, whose answer to a begin decides whether the pair collides. Tests then set velocities,
 * gravity, masks or node actions, run a number of frames and check positions with tolerances of
 * about a step. Distances are in pixels, and sixty default frames make one second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsJoint.h"
#include "engine/physics/PhysicsScene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// All 32 bits set: a member of every category, or a match for any.
constexpr uint32_t kAll = 0xFFFFFFFFu;

// By default a body is in every category, collides with everything and asks for no contact
// reports.
struct Masks {
    uint32_t category = kAll, contact = 0, collision = kAll;
};

void applyMasks(PhysicsBody* b, const Masks& m) {
    b->setCategoryBitmask(m.category);
    b->setContactTestBitmask(m.contact);
    b->setCollisionBitmask(m.collision);
}

class PhysicsTest : public EngineTest {
protected:
    // The scene must be running before bodies are placed, and one frame is needed for it to enter.
    // The listener comes last and is attached to the world of that scene.
    void SetUp() override {
        EngineTest::SetUp();
        scene = PhysicsScene::create();
        world = scene->getPhysicsWorld();
        director()->runWithScene(scene);
        frames(1);
        listener = PhysicsContactListener::create();
        listener->onContactBegin = [this](const PhysicsContact& c) {
            // Contacts are copied, so tests can look at them after the callback has returned. The
            // flag is read at each begin, so a test can change it between frames.
            begins.push_back(c);
            return accept;
        };
        listener->onContactSeparate = [this](const PhysicsContact& c) { separations.push_back(c); };
        world->addContactListener(listener);
    }

    // A node of `size` centred on `centre`, carrying a body of `shape`.
    PhysicsBody* place(const Vec2& centre, const Size& size, const PhysicsShape& shape, bool dynamic,
                       Node* parent = nullptr) {
        // The anchor is set to the middle so that the node's position is also the centre of the
        // body. The shape must be one that can be built, because the body is used without a null
        // check.
        Node* n = Node::create();
        n->setContentSize(size);
        n->setAnchorPoint({0.5f, 0.5f});
        n->setPosition(centre);
        (parent ? parent : scene)->addChild(n);
        PhysicsBody* b = PhysicsBody::create(shape);
        b->setDynamic(dynamic);
        world->addBody(n, b);
        return b;
    }
    PhysicsBody* ball(const Vec2& centre, float restitution = 0.5f, float friction = 0.5f) {
        return place(centre, {20, 20}, PhysicsShape::circle(10, {1, restitution, friction}), true);
    }
    // A non-dynamic slab 20 high, so its top is 10 above the centre. A ball of radius 10 therefore
    // rests 20 above it.
    PhysicsBody* ground(const Vec2& centre, float restitution = 0.5f, float friction = 0.5f) {
        return place(centre, {400, 20}, PhysicsShape::box({400, 20}, {0.1f, restitution, friction}), false);
    }

    PhysicsScene* scene = nullptr;
    PhysicsWorld* world = nullptr;
    PhysicsContactListener* listener = nullptr;
    // In order of arrival. Both stay empty unless the masks of a pair ask for reports.
    std::vector<PhysicsContact> begins, separations;
    bool accept = true;
};

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct MaskCase {
    std::string name;
    Masks falling, resting;
    bool reported, collides;
};

class PhysicsMaskTest : public PhysicsTest, public ::testing::WithParamInterface<MaskCase> {};

// A body falls onto a resting one; the masks decide whether the pair is told and whether it holds.
TEST_P(PhysicsMaskTest, ReportsAndCollidesByMasks) {
    const MaskCase& c = GetParam();
    world->setGravity({0, -500});
    PhysicsBody* a = ball({0, 40});
    PhysicsBody* g = ground({0, 0});
    applyMasks(a, c.falling);
    applyMasks(g, c.resting);
    // One and a half seconds: a ball that is held settles at 20, while one that passes through
    // falls by more than 500 and ends far below -40.
    frames(90);
    EXPECT_EQ(!begins.empty(), c.reported);
    if (c.collides) EXPECT_NEAR(a->getPosition().y, 20, 2);
    else EXPECT_LT(a->getPosition().y, -40);
}

// Both rules need agreement: a pair is reported when each contact mask contains the other's
// category, and held when each collision mask does. For the player, 6 & 2 and 1 & 1 are both
// nonzero, so it is told; 2 & 2 and 1 & 1 hold it. In the one-sided cases one of the two results
// is 0, which cancels the whole.
INSTANTIATE_TEST_SUITE_P(
    Pairs, PhysicsMaskTest,
    ::testing::Values(
        // The run game's player (1) on a ground (2).
        MaskCase{"PlayerOnGround", {1, 2 | 4, 2}, {2, 1, 1}, true, true},
        // A fish (16) through the trigger line (8): told, not held.
        MaskCase{"FishThroughTrigger", {16, 8, 2}, {8, 16, 0}, true, false},
        // Only one side asks for reports: held by masks alone, not told.
        MaskCase{"OneSidedReport", {4, 2, 2}, {2, 0, 4}, false, true},
        // Neither collides nor reports.
        MaskCase{"Strangers", {1, 0, 1}, {2, 0, 2}, false, false},
        // Collision asked by one side only does not hold.
        MaskCase{"OneSidedCollision", {1, 0, 2}, {2, 0, 0}, false, false},
        // Default masks collide and report nothing.
        MaskCase{"Defaults", {}, {}, false, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhysicsTest, PairsOfNonDynamicBodiesAreReported) {
    // The magnet field (128) carried over a banana (4); neither is moved by the world.
    PhysicsBody* field = place({-300, 0}, {100, 100}, PhysicsShape::circle(50), false);
    PhysicsBody* banana = place({0, 0}, {20, 20}, PhysicsShape::circle(10), false);
    applyMasks(field, {128, 4, 0});
    applyMasks(banana, {4, 128, 0});
    // Carries the field from -300 to 300 in one second. The circles overlap while the centres are
    // within 60 of each other, so there is one begin and one separation, and 70 frames cover the
    // whole way.
    field->getNode()->runAction(MoveBy::create(1, {600, 0}));
    frames(70);
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(separations.size(), 1u);
    EXPECT_NEAR(banana->getPosition().x, 0, 1e-3);
}

TEST_F(PhysicsTest, RefusedBeginLetsThePairPassUntilItSeparates) {
    world->setGravity({0, -500});
    PhysicsBody* a = ball({0, 40});
    PhysicsBody* g = ground({0, 0});
    applyMasks(a, {1, 2, 2});
    applyMasks(g, {2, 1, 1});
    // The answer given at the begin holds for as long as the pair stays in touch. Switching back
    // to true later must neither stop the ball nor cause a second begin.
    accept = false;
    frames(30);
    ASSERT_EQ(begins.size(), 1u);
    accept = true;
    // Still refused while inside, though the listener now accepts.
    frames(60);
    EXPECT_LT(a->getPosition().y, -40);
    EXPECT_EQ(begins.size(), 1u);
    EXPECT_EQ(separations.size(), 1u);
}

TEST_F(PhysicsTest, NormalPointsFromTheFirstBodyToTheSecond) {
    world->setGravity({0, -500});
    PhysicsBody* a = ball({0, 40});
    ground({0, 0});
    applyMasks(a, {1, kAll, kAll});
    // The ground was added last, so it is the last child of the scene.
    applyMasks(PhysicsBody::of(scene->getChildren().back()), {2, kAll, kAll});
    frames(60);
    ASSERT_FALSE(begins.empty());
    const PhysicsContact& c = begins.front();
    const Vec2 fromAToB = c.bodyB->getPosition() - c.bodyA->getPosition();
    // Which body comes first is left open, so the test checks the direction by a dot product with
    // the line from A to B. The exclusive test below makes sure the ball is exactly one of the
    // two.
    EXPECT_GT(c.normal.x * fromAToB.x + c.normal.y * fromAToB.y, 0);
    EXPECT_NEAR(c.normal.length(), 1, 1e-4);
    EXPECT_TRUE((c.nodeA == a->getNode()) != (c.nodeB == a->getNode()));
}

struct BounceCase {
    std::string name;
    float ballRestitution, partRestitution, expectedRatio;
};

class PhysicsBounceTest : public PhysicsTest, public ::testing::WithParamInterface<BounceCase> {};

// The restitution of a pair is the product of both: a ball of 1.1 off a peg of 0.8 keeps 0.88
// of its speed; a cup of 0 stops it.
TEST_P(PhysicsBounceTest, BouncesAtTheProductOfRestitutions) {
    const BounceCase& c = GetParam();
    PhysicsBody* a = ball({0, 60}, c.ballRestitution);
    ground({0, 0}, c.partRestitution);
    // No gravity is set, so the speed stays at 300 until the hit. The gap of 40 takes about eight
    // frames, which leaves time to read the speed after the bounce: 1.1 * 0.8 * 300 = 264 upwards.
    // A product above one speeds the ball up.
    a->setVelocity({0, -300});
    frames(30);
    EXPECT_NEAR(a->getVelocity().y / 300, c.expectedRatio, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Materials, PhysicsBounceTest,
                         ::testing::Values(BounceCase{"BallOffPeg", 1.1f, 0.8f, 0.88f},
                                           BounceCase{"BallIntoCup", 1.1f, 0, 0},
                                           BounceCase{"AboveOne", 1.1f, 1.0f, 1.1f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PhysicsTest, SettingANodesPositionTeleportsItsBodyKeepingItsVelocity) {
    PhysicsBody* a = ball({0, 0});
    a->setVelocity({60, 0});
    frames(2);
    // The node's new position overrides the body's, and the next frame adds one step of 60 / 60 =
    // 1 px, hence 501.
    a->getNode()->setPosition({500, 300});
    frames(1);
    EXPECT_NEAR(a->getPosition().x, 501, 0.1);
    EXPECT_NEAR(a->getPosition().y, 300, 0.1);
    EXPECT_NEAR(a->getVelocity().x, 60, 1e-3);
    EXPECT_NEAR(a->getNode()->getPositionX(), 501, 0.1);
}

TEST_F(PhysicsTest, DynamicBodyWritesBackThroughAMovedParent) {
    Node* map = Node::create();
    scene->addChild(map);
    map->setPosition({100, 0});
    PhysicsBody* a = place({0, 0}, {20, 20}, PhysicsShape::circle(10), true, map);
    a->setVelocity({60, 0});
    frames(60);
    // One second at 60 px/s, in the map's space.
    EXPECT_NEAR(a->getNode()->getPositionX(), 60, 1.5);
    // The body reports world positions, so the map's offset of 100 is added to the node's 60.
    EXPECT_NEAR(a->getPosition().x, 160, 1.5);
}

TEST_F(PhysicsTest, AMovingRotorPushesTheBallInsteadOfPassingThrough) {
    PhysicsBody* a = ball({0, 0});
    // A thin blade swept through the ball's place in a few frames.
    PhysicsBody* blade = place({-60, 0}, {10, 100}, PhysicsShape::box({10, 100}), false);
    // Covers 200 px in a quarter of a second, about 13 px a frame and more than the blade's own
    // thickness. The ball must be pushed by the blade's speed and not merely by overlap.
    blade->getNode()->runAction(MoveBy::create(0.25f, {200, 0}));
    frames(30);
    EXPECT_GT(a->getPosition().x, blade->getPosition().x + 5);
    EXPECT_GT(a->getVelocity().x, 100);
}

TEST_F(PhysicsTest, ATurningRotorPushesTheBall) {
    PhysicsBody* a = ball({50, 25});
    PhysicsBody* rotor = place({0, 0}, {200, 10}, PhysicsShape::box({200, 10}), false);
    // Counter-clockwise: the right arm lifts into the ball.
    rotor->getNode()->runAction(RotateBy::create(1, -90));
    frames(30);
    EXPECT_GT(a->getVelocity().y, 20);
    EXPECT_GT(a->getPosition().y, 30);
}

TEST_F(PhysicsTest, AGroundMovedUnderAFrictionOneBodyDoesNotDragIt) {
    world->setGravity({0, -2940});
    PhysicsBody* player = place({0, 25}, {30, 30}, PhysicsShape::box({30, 30}, {1, 0, 1}), true);
    // Keeps the box flat on the ground, so any shift in x comes from friction and not from
    // tipping.
    player->setRotationEnable(false);
    PhysicsBody* g = ground({0, 0}, 0, 1);
    frames(30);
    // Taken after half a second of settling. The ground then slides 150 to the left but still
    // reaches to x = 50, so the player stays supported the whole time.
    const float x = player->getPosition().x;
    g->getNode()->runAction(MoveBy::create(1, {-150, 0}));
    frames(60);
    EXPECT_NEAR(g->getPosition().x, -150, 0.5);
    EXPECT_NEAR(player->getPosition().x, x, 1);
    EXPECT_NEAR(player->getPosition().y, 25, 2);
}

TEST_F(PhysicsTest, ABodyRemovedInsideACallbackLeavesSafely) {
    world->setGravity({0, -500});
    PhysicsBody* a = ball({0, 40});
    PhysicsBody* b = ball({100, 40});
    PhysicsBody* g = ground({0, 0});
    for (PhysicsBody* body : {a, b, g}) applyMasks(body, {1, kAll, kAll});
    Node* removed = a->getNode();
    // Replaces the fixture's callback, so nothing is recorded in begins. Both kinds of removal
    // happen while the world is reporting contacts, and the loop over its bodies must cope with
    // that.
    listener->onContactBegin = [&](const PhysicsContact& c) {
        // One node goes with its body; the other body only leaves the world.
        if (c.nodeA == removed || c.nodeB == removed) removed->removeFromParent();
        else if (c.bodyA == b || c.bodyB == b) b->removeFromWorld();
        return true;
    };
    frames(60);
    // Only the ground is left. The first ball may be destroyed together with its node, so it is
    // not read again.
    EXPECT_EQ(world->getBodies(), std::vector<PhysicsBody*>{g});
    EXPECT_EQ(b->getWorld(), nullptr);
    // Out of the world, the body stays where it was taken out.
    EXPECT_GT(b->getNode()->getPositionY(), 15);
}

TEST_F(PhysicsTest, TheWorldStandsStillUnderAPushedScene) {
    world->setGravity({0, -500});
    PhysicsBody* a = ball({0, 0});
    frames(10);
    const float y = a->getPosition().y;
    director()->pushScene(Scene::create());
    // The push takes effect during this frame, in which the body may still move a little. The
    // reference height is therefore taken after it, and the next 30 frames must not change it at
    // all.
    frames(1);
    const float under = a->getPosition().y;
    frames(30);
    EXPECT_EQ(a->getPosition().y, under);
    EXPECT_LT(under - y, 2);
    director()->popScene();
    frames(10);
    EXPECT_LT(a->getPosition().y, under - 5);
}

TEST_F(PhysicsTest, StepsAtAFixedRateWhateverTheFrames) {
    PhysicsBody* a = ball({0, 0});
    a->setVelocity({60, 0});
    // Half a second in frames of several lengths.
    for (float dt : {0.1f, 0.005f, 0.005f, 0.09f, 0.1f, 0.1f, 0.1f}) director()->step(dt);
    EXPECT_NEAR(a->getPosition().x, 30, 1.1);
}

TEST_F(PhysicsTest, GravityAndRotationCanBeTurnedOffPerBody) {
    world->setGravity({0, -500});
    PhysicsBody* a = ball({0, 0});
    a->setGravityEnable(false);
    a->setRotationEnable(false);
    // Has no effect while rotation is disabled. Both checks below are exact, because the body must
    // not be touched at all.
    a->setAngularVelocity(90);
    frames(30);
    EXPECT_EQ(a->getPosition().y, 0);
    EXPECT_EQ(a->getNode()->getRotation(), 0);
    a->setGravityEnable(true);
    frames(30);
    EXPECT_LT(a->getPosition().y, -10);
}

TEST_F(PhysicsTest, ABodyTurnedDynamicFalls) {
    world->setGravity({0, -500});
    PhysicsBody* stone = place({0, 0}, {20, 20}, PhysicsShape::circle(10), false);
    frames(10);
    EXPECT_EQ(stone->getPosition().y, 0);
    // A body created as non-dynamic ignored gravity for ten frames. Once switched it takes a
    // velocity and falls more than 80 px in the next ten, and the node follows.
    stone->setDynamic(true);
    stone->setVelocity({0, -500});
    frames(10);
    EXPECT_LT(stone->getPosition().y, -50);
    EXPECT_LT(stone->getNode()->getPositionY(), -50);
}

TEST_F(PhysicsTest, MassIsExplicitOrComesFromDensity) {
    PhysicsBody* a = ball({0, 0});
    // Area times density: pi * 10 * 10 at density 1 is about 314. Masses of zero or less are
    // ignored, so the 250 set first stays.
    EXPECT_NEAR(a->getMass(), 3.14159f * 100, 0.5);
    a->setMass(250);
    a->setMass(0);
    a->setMass(-1);
    EXPECT_EQ(a->getMass(), 250);
}

TEST_F(PhysicsTest, PointQueryFindsTheBodyUnderAPoint) {
    PhysicsBody* a = ball({100, 100});
    ground({0, -100});
    frames(1);
    // The point lies 5 off the centre on each axis, about 7 away and so inside the radius of 10.
    EXPECT_EQ(world->getBodiesAtPoint({105, 95}), std::vector<PhysicsBody*>{a});
    EXPECT_TRUE(world->getBodiesAtPoint({300, 300}).empty());
}

TEST_F(PhysicsTest, APinJointHoldsABodyWithinItsForce) {
    world->setGravity({0, -500});
    PhysicsBody* anchor = place({0, 0}, {2, 2}, PhysicsShape::circle(1), false);
    PhysicsBody* held = ball({0, 0});
    frames(1);
    PhysicsJoint* pin = world->addPinJoint(anchor, held, {0, 0});
    ASSERT_NE(pin, nullptr);
    // The weight is mass times 500, so the pin can bear ten times that and still drag the ball
    // along with the moving anchor.
    pin->setMaxForce(held->getMass() * 5000);
    anchor->getNode()->runAction(MoveBy::create(0.5f, {100, 0}));
    frames(60);
    EXPECT_NEAR(held->getPosition().x, 100, 3);
    EXPECT_NEAR(held->getPosition().y, 0, 3);
    // Two bodies the world does not move cannot be pinned.
    EXPECT_EQ(world->addPinJoint(anchor, ground({0, -100}), {0, 0}), nullptr);
    world->removeJoint(pin);
    frames(30);
    // Without the pin the ball falls freely until the ground at -100 catches it.
    EXPECT_LT(held->getPosition().y, -20);
}

TEST_F(PhysicsTest, ShapesThatCannotBeBuiltAreRefused) {
    // In turn: no radius, no width, two points, three points on one line, a chain of one point,
    // and a negative restitution. Each makes create return null rather than a body without a
    // shape.
    EXPECT_EQ(PhysicsBody::create(PhysicsShape::circle(0)), nullptr);
    EXPECT_EQ(PhysicsBody::create(PhysicsShape::box({0, 40})), nullptr);
    EXPECT_EQ(PhysicsBody::create(PhysicsShape::polygon({{0, 0}, {10, 0}})), nullptr);
    EXPECT_EQ(PhysicsBody::create(PhysicsShape::polygon({{0, 0}, {10, 0}, {20, 0}})), nullptr);
    EXPECT_EQ(PhysicsBody::create(PhysicsShape::edgeChain({{0, 0}})), nullptr);
    EXPECT_EQ(PhysicsBody::create(PhysicsShape::circle(5, {0.1f, -1, 0.5f})), nullptr);
    PhysicsBody* b = PhysicsBody::create(PhysicsShape::circle(5));
    ASSERT_NE(b, nullptr);
    // A shape refused later leaves the body as it was, with its one circle.
    EXPECT_FALSE(b->addShape(PhysicsShape::edgePolygon({{0, 0}, {1, 1}})));
    EXPECT_EQ(b->getShapeCount(), 1u);
    // A body on a node of zero size sits at the node's place and still steps.
    Node* n = Node::create();
    scene->addChild(n);
    world->addBody(n, b);
    frames(3);
    EXPECT_EQ(b->getPosition(), Vec2());
}

TEST_F(PhysicsTest, EdgeShapesHoldABallInACup) {
    world->setGravity({0, -500});
    // A cup of an open chain and an edge box around a ball, both hollow.
    place({0, 0}, {100, 100},
          PhysicsShape::edgeChain({{-50, 50}, {-50, -50}, {50, -50}, {50, 50}}, {0.1f, 0, 0.5f}, 2), false);
    PhysicsBody* a = ball({0, 0});
    frames(60);
    // The floor lies at -50, half its thickness of 2 adds 1, and the ball's radius adds 10, which
    // gives -39.
    EXPECT_NEAR(a->getPosition().y, -50 + 1 + 10, 1.5);
    PhysicsBody* box = place({300, 0}, {100, 100}, PhysicsShape::edgeBox({100, 100}, {}, 2), false);
    PhysicsBody* inside = ball({300, 0});
    frames(60);
    EXPECT_NEAR(inside->getPosition().y, -50 + 1 + 10, 1.5);
    // An edge box counts as four shapes, one for each side.
    EXPECT_EQ(box->getShapeCount(), 4u);
}

TEST_F(PhysicsTest, MakingAWorldPrintsNothing) {
    // Capture must start before the world is made. The inner scope ends the world first, so output
    // from its destruction would be caught too.
    testing::internal::CaptureStdout();
    { PhysicsWorld w; }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
