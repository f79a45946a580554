// One fixed step of the physics worlds the events build: a jackpot board (a ball among pegs,
// a cup sliding to and fro, rotors and a spinner turning, walls and bins) and a run-game map
// (a player and enemies over grounds, pickups and obstacles, the whole map scrolling). The
// scene's actions move the parts each frame; only the world's step is timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Engine.h"
#include "engine/director/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;

// Positions are in the parent's coordinates and refer to the node's centre, which is why the
// shapes below are written with points on both sides of zero.
Node* placed(Node* parent, const Vec2& at, const Size& size) {
    Node* n = Node::create();
    n->setContentSize(size);
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(at);
    parent->addChild(n);
    return n;
}

// The contact mask of 1 is only a starting value: the run map replaces it through the returned
// pointer, while the jackpot board keeps it.
PhysicsBody* body(PhysicsWorld& world, Node* node, const PhysicsShape& shape, bool dynamic) {
    PhysicsBody* b = PhysicsBody::create(shape);
    b->setDynamic(dynamic);
    b->setContactTestBitmask(1);
    world.addBody(node, b);
    return b;
}

// 60 bodies: the ball, 42 pegs, the cup, two rotor blades, the spinner, four walls and nine bins.
int buildJackpot(PhysicsWorld& world, Scene* scene) {
    world.setGravity({0, -500});
    Node* board = placed(scene, {640, 360}, {600, 700});
    const PhysicsMaterial peg{0.1f, 0.8f, 0.5f};
    // Seven columns 80 apart and six rows 70 apart, every second row shifted by 40. Peg 10 is
    // column 3 of row 1, so it stands at (340, 220).
    for (int i = 0; i < 42; ++i)
        body(world, placed(board, {60.0f + (i % 7) * 80 + (i / 7 % 2) * 40, 150.0f + (i / 7) * 70}, {20, 20}),
             PhysicsShape::circle(6, peg), false);
    // The one dynamic body on the board; everything else is moved by actions or stands still.
    PhysicsBody* ball = body(world, placed(board, {300, 690}, {30, 30}), PhysicsShape::circle(13.5f, {6, 1.1f, 0.5f}), true);
    ball->setMass(250);
    Node* cup = placed(board, {300, 90}, {120, 60});
    body(world, cup, PhysicsShape::edgeChain({{-60, 30}, {-50, -10}, {-30, -30}, {0, -32}, {30, -30}, {50, -10}, {60, 30}},
                                             {0.1f, 0, 0.5f}, 2), false);
    // Equal moves out and back take the cup's centre from 300 to 52 and home again every 3 s, so
    // it doesn't drift over a long run.
    cup->runAction(RepeatForever::create(Sequence::create(MoveBy::create(1.5f, {-248, 0}), MoveBy::create(1.5f, {248, 0}))));
    // The rotor has no body of its own. Its blades are child nodes with bodies, so turning the
    // parent swings both around it.
    Node* rotor = placed(board, {300, 560}, {10, 10});
    // The 5 is the middle of the 10 by 10 rotor, which puts the blades at x -65 and 75, 70 to
    // either side.
    for (float side : {-1.0f, 1.0f})
        body(world, placed(rotor, {5 + side * 70, 5}, {100, 20}),
             PhysicsShape::edgePolygon({{-50, -8}, {-30, -10}, {0, -10}, {30, -10}, {50, -8}, {50, 8}, {30, 10}, {-30, 10}, {-50, 8}}, peg, 2),
             false);
    rotor->runAction(RepeatForever::create(
        Sequence::create(EaseCubicInOut::create(RotateBy::create(3.5f, 180)), EaseCubicInOut::create(RotateBy::create(3.5f, -180)))));
    Node* spinner = placed(board, {300, 420}, {80, 80});
    body(world, spinner, PhysicsShape::edgeBox({72, 72}, peg, 2), false);
    // Two full turns each way in 4 s. Unlike the rotor, the spinner carries its body itself.
    spinner->runAction(RepeatForever::create(
        Sequence::create(EaseSineInOut::create(RotateBy::create(4, 720)), EaseSineInOut::create(RotateBy::create(4, -720)))));
    body(world, placed(board, {300, 0}, {600, 20}), PhysicsShape::box({600, 20}, peg), false);
    body(world, placed(board, {300, 700}, {600, 20}), PhysicsShape::edgeChain({{-300, 0}, {300, 0}}, peg, 1), false);
    for (float x : {0.0f, 600.0f})
        body(world, placed(board, {x, 350}, {20, 700}),
             PhysicsShape::edgeChain({{0, -350}, {0, -200}, {5, -100}, {8, 0}, {5, 100}, {0, 200}, {0, 350}}, peg, 2), false);
    for (int i = 0; i < 9; ++i)
        body(world, placed(board, {40.0f + i * 65, 40}, {60, 60}),
             PhysicsShape::edgeChain({{-30, 30}, {-28, 0}, {-20, -20}, {-10, -28}, {0, -30}, {30, 30}}, peg, 2), false);
    // The count is taken from the world rather than written down, so the reported counter follows
    // any change to the board.
    return static_cast<int>(world.getBodies().size());
}

// About 300 bodies under a map that scrolls 5 px a frame: a player and ten enemies moved by the
// world, the rest grounds, pickups, obstacles and a trigger line carried by the map.
int buildRunMap(PhysicsWorld& world, Scene* scene) {
    world.setGravity({0, -2940});
    Node* map = placed(scene, {0, 0}, {1, 1});
    // The scroll never turns back. The warm-up and the 2000 timed frames carry the map about 10600
    // px, and the grounds reach to 18000, so there is still floor below the player at the end.
    // Check this before raising the iteration count.
    map->runAction(RepeatForever::create(MoveBy::create(1, {-300, 0})));
    // Tiles 300 wide with centres 300 apart join into one floor from 0 to 18000, with its top at
    // 80. Category bits in this map: 1 player, 2 ground, 4 pickups and obstacles, 8 trigger, 16
    // enemies.
    for (int i = 0; i < 60; ++i) {
        PhysicsBody* g = body(world, placed(map, {150.0f + i * 300, 40}, {300, 80}), PhysicsShape::box({300, 80}, {0.1f, 0, 1}), false);
        g->setCategoryBitmask(2);
        g->setContactTestBitmask(1 | 16 | 64);
    }
    // The remainder spreads the pickups over three heights, 160, 220 and 280.
    for (int i = 0; i < 200; ++i) {
        PhysicsBody* p = body(world, placed(map, {200.0f + i * 90, 160.0f + (i % 3) * 60}, {40, 40}), PhysicsShape::circle(20), false);
        p->setCategoryBitmask(4);
        p->setContactTestBitmask(1 | 128);
        // An empty collision mask makes a pickup something to touch, not to bump into; the contact
        // mask still names the player.
        p->setCollisionBitmask(0);
    }
    for (int i = 0; i < 25; ++i) {
        PhysicsBody* o = body(world, placed(map, {400.0f + i * 700, 110}, {50, 31}), PhysicsShape::box({50, 31}), false);
        o->setCategoryBitmask(4);
        o->setContactTestBitmask(1);
    }
    // Enemies collide with the ground alone, but their contact mask also names the player and the
    // trigger. They start with their lower edge at 92, 12 above the floor, and can settle during
    // the warm-up.
    for (int i = 0; i < 10; ++i) {
        PhysicsBody* e = body(world, placed(map, {700.0f + i * 1500, 120}, {60, 60}), PhysicsShape::circle(28, {1, 0, 0.5f}), true);
        e->setCategoryBitmask(16);
        e->setContactTestBitmask(1 | 2 | 8);
        e->setCollisionBitmask(2);
        e->setRotationEnable(false);
    }
    // Added to the scene, not the map, so the map's scroll passes beneath the player instead of
    // carrying it along.
    PhysicsBody* player = body(world, placed(scene, {300, 150}, {100, 110}), PhysicsShape::circle(50, {1, 0, 1}, {0, 6}), true);
    player->setMass(0.1f);
    player->setRotationEnable(false);
    player->setCategoryBitmask(1);
    player->setContactTestBitmask(2 | 4 | 16);
    player->setCollisionBitmask(2 | 16);
    // Also a child of the scene, so the line stays at x 900 while the map moves. It blocks
    // nothing, and its contact mask pairs with the enemies' bit 8.
    PhysicsBody* trigger = body(world, placed(scene, {900, 300}, {2, 600}), PhysicsShape::edgeSegment({0, -300}, {0, 300}), false);
    trigger->setCategoryBitmask(8);
    trigger->setContactTestBitmask(16);
    trigger->setCollisionBitmask(0);
    return static_cast<int>(world.getBodies().size());
}

// Shared by both benchmarks; build fills the world and returns its body count. Each frame runs the
// director first and the world second, so the step works on nodes that have already been moved for
// that frame.
void runPhysicsStep(benchmark::State& state, int (*build)(PhysicsWorld&, Scene*)) {
    resetEngine();
    Director* director = Director::getInstance();
    // A plain scene: the director moves the parts, the timed loop steps the world.
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->step(kFrame);
    int bodies = 0;
    double stepMs = 0;
    {
        // The inner block destroys the world while the scene's nodes still exist, before
        // resetEngine runs. The results are declared outside it because they are reported
        // afterwards.
        PhysicsWorld world;
        bodies = build(world, scene);
        // Two seconds of play, untimed, let the ball fall and bodies come to rest on each other,
        // so the timing doesn't begin with an untouched layout.
        for (int i = 0; i < 120; ++i) {
            director->step(kFrame);
            world.step();
        }
        for (auto _ : state) {
            state.PauseTiming();
            director->step(kFrame);
            state.ResumeTiming();
            // A second clock around the step alone, because pausing and resuming the benchmark's
            // timer has a cost that would weigh on so short a measurement.
            const auto start = Clock::now();
            world.step();
            stepMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
    }
    state.counters["bodies"] = bodies;
    // Averaged over the iterations: a total of 300 ms over 2000 steps is reported as 0.15.
    state.counters["step_ms"] = benchmark::Counter(stepMs, benchmark::Counter::kAvgIterations);
    resetEngine();
}

void BM_PhysicsJackpotStep(benchmark::State& state) { runPhysicsStep(state, buildJackpot); }
void BM_PhysicsRunMapStep(benchmark::State& state) { runPhysicsStep(state, buildRunMap); }

// A fixed count makes each run cover the same simulated 33 seconds, so results compare the same
// motion however fast the machine is.
BENCHMARK(BM_PhysicsJackpotStep)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsRunMapStep)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
