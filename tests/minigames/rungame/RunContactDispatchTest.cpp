/*
 * Hands made-up contacts to the level's contact handler and checks whether the bodies collide,
 * which state the player ends in and whether the run is over. A table holds the player's cases,
 * and one parameterised test runs each of them with the player as either body. Two further tests
 * cover contacts between other bodies and dragging by finger. Each test opens map 1 first, because
 * the objects are placed into its map node, and the cases read results from the player, the banana
 * count, the map's state and the revive content.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RunGameFixture.h"
#include "minigames/rungame/RunEnemies.h"
#include "minigames/rungame/RunObstacles.h"
#include "minigames/rungame/RunPickups.h"

namespace {

// One contact fed to the dispatch: what the player touches, the normal seen from the player
// and the state it is in, and what must follow.
struct ContactCase {
    const char* name;
    // A function instead of a node, because the table is built before a map exists; the object is
    // made only when its case runs.
    std::function<engine::Node*(RunGameTest&)> other;
    // (0, -1) means the player is on top of the other body, (1, 0) that the body is ahead of it
    // and (-1, 0) that it is behind.
    engine::Vec2 normal;  // from the player to the other body
    int state;
    // What the handler must return: true lets the two bodies push against each other, false lets
    // them pass through.
    bool collides;
    int stateAfter;  // -1: not checked
    bool dies;
    // Runs after the state is set and before the contact, for set-ups such as a shield. An empty
    // function is skipped, as is an empty check.
    std::function<void(RunGameTest&)> before = {};
    std::function<bool(RunGameTest&)> check = {};
};

// The parameter is the row in the table and whether the player is the contact's first body. The
// members are public because the table's lambdas, which are not part of the class, call place
// through a cast.
class RunContactDispatchTest : public RunGameTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {
public:
    // A placeholder in the map with a marker of the given size, bound to a new T.
    template <class T, class... Args>
    engine::Node* place(float w, float h, Args... args) {
        // Builds what a map would hold: a root at (2000, 400) with a child named "icon" that
        // carries the size. The root is in the map before the object is bound to it, and it is the
        // root that is returned as the contact's node.
        auto* root = engine::Node::create();
        auto* marker = engine::Node::create();
        marker->setContentSize({w, h});
        root->addChild(marker, 0, "icon");
        root->setPosition(2000, 400);
        mapNode()->addChild(root);
        if (auto* o = T::create()) o->bindMapNode(root, level(), args...);
        return root;
    }
};

engine::Node* playerNode(RunGameTest& t) { return t.level()->playerNode(); }

const std::vector<ContactCase>& cases() {
    using P = RunContactDispatchTest;
    // The rows come in groups that differ in one input, so each group pins a rule. The normal
    // decides for a stump: (-1, 0) passes, (1, 0) kills and (0, -1) is a floor. The state decides
    // for a platform: with the same (0, -1) a falling player lands and a diving one drops through.
    // For an enemy the limit lies between two rows: a y of -0.9995 bounces and -0.99 kills. The
    // bridge row returns its last plank instead of the root, since the plank is the body touched.
    static const std::vector<ContactCase> table = {
        {"box from above keeps running", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeBox>(95, 96); },
         {0, -0.95f}, kFall, true, kRun, false},
        {"box from the side breaks and lets through",
         [](RunGameTest& t) { return static_cast<P&>(t).place<NodeBox>(95, 96); }, {1, 0}, kRun, false, kRun, false,
         {}, [](RunGameTest& t) { return t.lastOther && RunActor::of<NodeBox>(t.lastOther, pool::node_106x)->broken; }},
        {"stomp at -0.999 bounces", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeWoman>(90, 120, 100, true); },
         {0, -0.9995f}, kFall, true, kJump, false},
        {"enemy at -0.99 kills", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeWoman>(90, 120, 100, true); },
         {0.14f, -0.99f}, kFall, false, kDead, true},
        {"a shield takes the hit", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeSnake>(120, 60, 0, false); },
         {1, 0}, kRun, false, kRun, false, [](RunGameTest& t) { t.player()->startShield(); },
         [](RunGameTest& t) { return t.player()->shieldTime == 0; }},
        {"the revive set-up takes the hit", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeDino>(110, 90, 0, true); },
         {1, 0}, kRun, false, kRun, false, [](RunGameTest&) { reviveContent().revive = true; }},
        {"stump from behind never kills", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeTreeStump>(100, 120); },
         {-1, 0}, kRun, false, kRun, false},
        {"stump ahead kills", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeTreeStump>(100, 120); },
         {1, 0}, kRun, false, kDead, true},
        {"stump from above is a floor", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeTreeStump>(100, 120); },
         {0, -1}, kGlide, true, kRun, false},
        {"a dive falls through a platform", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeSkyGround>(0, 0, 3); },
         {0, -1}, kDive, false, kFall, false},
        {"landing on a platform", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeSkyGround>(0, 0, 3); },
         {0, -1}, kFall, true, kRun, false},
        {"a platform from below lets through", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeSkyGround>(0, 0, 3); },
         {0, 1}, kJump, false, kJump, false},
        {"landing on a ground", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeGround>(0, 0, 2, 0); },
         {0, -1}, kDive, true, kRun, false},
        {"a ground's side stops", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeGround>(0, 0, 2, 0); },
         {1, 0}, kFall, true, kFall, false},
        {"a banana counts once", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeBanana>(50, 50); },
         {1, 0}, kRun, false, kRun, false, {}, [](RunGameTest&) { return LayerRunUI::bananaCount() == 1; }},
        {"the water ends the run", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeWaterZone>(0, 0, 2); },
         {0, -1}, kFall, false, kDead, true},
        {"a mushroom bounces high and keeps a checkpoint",
         [](RunGameTest& t) { return static_cast<P&>(t).place<NodeMushroom>(150, 110); }, {0, -0.85f}, kFall, true, kJump,
         false, {}, [](RunGameTest& t) { return reviveContent().size() == 2; }},
        {"a mushroom's side does nothing", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeMushroom>(150, 110); },
         {1, 0}, kRun, false, kRun, false},
        {"standing on a turtle", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeTurtle>(160, 80); },
         {0, -1}, kFall, true, kOnTurtle, false},
        {"a turtle's side passes", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeTurtle>(160, 80); },
         {1, 0}, kRun, false, kRun, false},
        {"a rock ahead kills", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeStaticStone>(100, 100); },
         {1, 0}, kRun, true, kDead, true},
        {"ice slows the map", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeSlippy>(0, 0, 0); },
         {0, -1}, kRun, false, kRun, false, {},
         [](RunGameTest&) { return LayerRunMap::state().speed == LayerRunMap::kSlowSpeed; }},
        {"a shield pickup", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeShield>(90, 90); },
         {1, 0}, kRun, false, kRun, false, {}, [](RunGameTest& t) { return t.player()->shieldTime == 10; }},
        {"a magnet pickup", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeMagnet>(90, 90); },
         {1, 0}, kJump, false, kJump, false, {}, [](RunGameTest& t) { return t.player()->magnetTime == 10; }},
        {"the bird is ridden", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeRide>(150, 100); },
         {1, 0}, kRun, false, kRiding, false},
        {"a water column bounces", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeWaterColumn>(90, 150); },
         {0, -0.9f}, kFall, true, kJump, false,  {},
         [](RunGameTest& t) { return t.player()->verticalSpeed() == NodeRunPlayer::kBounceSpeed; }},
        {"a water column's side passes", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeWaterColumn>(90, 150); },
         {1, 0}, kRun, false, kRun, false},
        {"a fish kills", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeFish>(100, 70); },
         {0, 1}, kJump, false, kDead, true},
        {"a rolling stone kills", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeRollingStone>(100, 100); },
         {1, 0}, kRun, false, kDead, true},
        {"the pendulum is grabbed", [](RunGameTest& t) { return static_cast<P&>(t).place<NodePendulum>(60, 300); },
         {1, 0}, kJump, false, kOnPendulum, false},
        {"a barrel bursts and lets through", [](RunGameTest& t) { return static_cast<P&>(t).place<NodeBarrel>(88, 100); },
         {1, 0}, kRun, false, kRun, false, {},
         [](RunGameTest& t) { return RunActor::of<NodeBarrel>(t.lastOther, pool::node_3190x)->burst; }},
        {"a bridge plank from above drops and holds",
         [](RunGameTest& t) { return static_cast<P&>(t).place<NodeDropBridge>(0, 0, 1)->getChildByTag(kTagLastPlank); },
         {0, -1}, kFall, true, kRun, false},
    };
    return table;
}

// Each case with the player as the first body and as the second (the normal then comes the other way).
TEST_P(RunContactDispatchTest, TheRuleDecidesTheOutcome) {
    const auto [index, playerFirst] = GetParam();
    const ContactCase& c = cases()[index];
    ASSERT_NE(openMap(1), nullptr);
    SCOPED_TRACE(c.name);
    // Has to follow openMap, as place adds to the map node of the running level.
    engine::Node* other = c.other(*this);
    ASSERT_NE(other, nullptr);
    // Kept for the checks, which get only the fixture and look up the box or barrel through it.
    lastOther = other;
    player()->state = c.state;
    if (c.before) c.before(*this);
    engine::PhysicsContact contact;
    contact.nodeA = playerFirst ? playerNode(*this) : other;
    contact.nodeB = playerFirst ? other : playerNode(*this);
    // The normal points from the first body to the second, so swapping the bodies flips it:
    // landing is (0, -1) with the player first and (0, 1) with it second. Both must give the same
    // outcome.
    contact.normal = playerFirst ? c.normal : engine::Vec2(-c.normal.x, -c.normal.y);
    EXPECT_EQ(level()->onContactBegin(contact), c.collides);
    if (c.stateAfter >= 0) {
        EXPECT_EQ(player()->state, c.stateAfter);
    }
    if (c.check) {
        EXPECT_TRUE(c.check(*this));
    }
    // The revive layer is looked for one frame after the contact, not straight after the handler
    // returns.
    frames(1);
    EXPECT_EQ(run->getChildByName("LayerRunRevive") != nullptr, c.dies);
    // A death also stops the map, and a contact that is survived must leave it moving.
    EXPECT_EQ(Map::state().canMove, !c.dies);
}

// The range follows the table's size, so a new row is run without a change here. Each row gives
// two tests, one for each order of the bodies.
INSTANTIATE_TEST_SUITE_P(Rules, RunContactDispatchTest,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(cases().size())), ::testing::Bool()));

// Pairs without the player: the trigger wakes, enemies stand on grounds and turn at boxes.
TEST_F(RunContactDispatchTest, EnemiesWakeAtTheTriggerStandOnGroundsAndTurnAtBoxes) {
    ASSERT_NE(openMap(1), nullptr);
    Map::stop();
    engine::Node* woman = place<NodeWoman>(90, 120, 100, false);
    auto* w = RunActor::of<NodeWoman>(woman, pool::node_3204x);
    engine::Node* ground = place<NodeGround>(0, 0, 2, 0);
    engine::Node* box = place<NodeBox>(95, 96);
    // place puts everything at x 2000, so the box is moved 1000 further on and does not overlap
    // the woman.
    box->setPositionX(3000);
    auto* line = engine::Node::create();
    // The handler knows the trigger line by its tag, so a bare node with that tag is enough.
    line->setTag(kTagTriggerLine);
    level()->addChild(line);
    auto contact = [&](engine::Node* a, engine::Node* b, engine::Vec2 n) {
        engine::PhysicsContact c;
        c.nodeA = a;
        c.nodeB = b;
        c.normal = n;
        // Passes the nodes in the order given, so a caller chooses which one is first; n points
        // from a to b.
        return level()->onContactBegin(c);
    };
    const float x = woman->getPositionX();
    frames(30);
    EXPECT_FLOAT_EQ(woman->getPositionX() - x, 0) << "asleep until the trigger line touches it";
    contact(woman, line, {1, 0});
    EXPECT_TRUE(w->awake);
    EXPECT_TRUE(contact(woman, ground, {0, -1}));
    // A slanted normal does not count as standing: the ground lets her through, and she keeps her
    // direction of 1.
    EXPECT_FALSE(contact(woman, ground, {0.5f, -0.8f}));
    EXPECT_EQ(w->dir, 1);
    // The box comes first here, the reverse of the calls above, so the enemy has to be found as
    // the second body. She turns from 1 to -1 although the two do not collide.
    EXPECT_FALSE(contact(box, woman, {1, 0}));
    EXPECT_EQ(w->dir, -1);
}

// A touch on empty space or a static body is not claimed; two fingers drag two bodies.
TEST_F(RunContactDispatchTest, FingersDragLooseBodiesOnPins) {
    ASSERT_NE(openMap(1), nullptr);
    EXPECT_FALSE(run->dragBegan(1, {900, 650}));
    engine::Node* box = place<NodeBox>(95, 96);
    box->setPosition(800, 400);
    frames(2);
    // The touch lands right on the box, but its body is static, so finger 1 stays free for the
    // stone below.
    EXPECT_FALSE(run->dragBegan(1, mapNode()->convertToWorldSpace(box->getPosition())));
    engine::Node* a = place<NodeStaticStone>(100, 100);
    engine::Node* b = place<NodeStaticStone>(100, 100);
    // Takes off the map's scroll, so the stone is at x 1000 on screen wherever the map has got to:
    // at -300 it is placed at 1300 in the map.
    a->setPosition(1000 - mapNode()->getPositionX(), 500);
    b->setPosition(1200 - mapNode()->getPositionX(), 500);
    frames(1);
    EXPECT_TRUE(run->dragBegan(1, mapNode()->convertToWorldSpace(a->getPosition())));
    EXPECT_TRUE(run->dragBegan(2, mapNode()->convertToWorldSpace(b->getPosition())));
    EXPECT_EQ(run->dragCount(), 2u);
    // The touch's number picks the drag to end, so finger 2 keeps its stone when finger 1 lifts.
    run->dragEnded(1);
    EXPECT_EQ(run->dragCount(), 1u);
    run->dragEnded(2);
    EXPECT_EQ(run->dragCount(), 0u);
}

}  // namespace
