// Per-frame cost of animated nodes in a scene, without and with the draw pass, against the
// same interpolation over a flat array of plain structs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Engine.h"
#include "engine/director/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kMove = 0.5f, kScale = 0.4f, kFade = 0.3f;
// The flat loop takes its tolerance from the engine's own action class, so both sides of the
// comparison end a part by the same margin.
constexpr double kEpsilon = engine::FiniteTimeAction::kFrameEpsilon;

// Everything up to the timed loop is set-up: reset, renderer, scene, then n nodes that each run
// their own endless move, scale and fade of 1.2 s, or 72 frames. The renderer has to be set before
// the first step, because its presence decides whether a step draws.
void runNodeActions(benchmark::State& state, bool drawn) {
    using namespace engine;
    const auto n = static_cast<int>(state.range(0));
    resetEngine();
    Director* director = Director::getInstance();
    // Without a renderer step() skips the draw pass, as the headless program does.
    if (drawn) director->setRenderer(std::make_unique<NullRenderer>());
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->step(kFrame);
    for (int i = 0; i < n; ++i) {
        Node* node = Node::create();
        // The integer division is meant: nodes fill rows of 1000, so node 2500 stands at (500, 2).
        // BM_FlatBaseline lays out its structs the same way.
        node->setPosition(static_cast<float>(i % 1000), static_cast<float>(i / 1000));
        scene->addChild(node);
        node->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(kMove, {10, 5}), ScaleTo::create(kScale, (i & 1) ? 1.5f : 0.5f),
            FadeTo::create(kFade, static_cast<uint8_t>(i & 255)))));
    }
    // The first step with the new actions stays outside the timing; the flat side does the same
    // with its own first step.
    director->step(kFrame);
    for (auto _ : state) {
        director->step(kFrame);
    }
    const Node* probe = scene->getChildren().back();
    benchmark::DoNotOptimize(probe->getPositionX());
    // A rate over iterations times n, inverted, is time per node per frame. 1000 iterations over
    // 10000 nodes in 0.5 s give 5e-8 s, which is 50 ns.
    state.counters["ns_per_node"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    resetEngine();
}

void BM_NodeActions(benchmark::State& state) { runNodeActions(state, false); }
void BM_NodeActionsDrawn(benchmark::State& state) { runNodeActions(state, true); }

// The same three-part loop with the same rules (double elapsed time, hand-over on the
// frame a part ends with the time left over, moves that take over outside changes),
// written straight over plain structs.
struct FlatNode {
    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;
    uint8_t opacity = 255;
    float scaleTo = 1;
    uint8_t fadeTo = 255;
    // Running state.
    double elapsed = 0;
    // 0 is the move, 1 the scale, 2 the fade. It also indexes kDurations, so it must stay within 0
    // to 2.
    int part = 0;
    // start is where the move counts from and prev is the position it last wrote; a difference
    // between prev and x or y reveals a change made from outside.
    float startX = 0, startY = 0, prevX = 0, prevY = 0;
    float fromScaleX = 1, fromScaleY = 1;
    uint8_t fromOpacity = 255;
};

// Captures the values the current part interpolates from. It has to run after part changes and
// before the next applyPart, or a scale or fade would start from an older loop's values.
void startPart(FlatNode& f) {
    switch (f.part) {
        case 0:
            f.startX = f.prevX = f.x;
            f.startY = f.prevY = f.y;
            break;
        case 1:
            f.fromScaleX = f.scaleX;
            f.fromScaleY = f.scaleY;
            break;
        default:
            f.fromOpacity = f.opacity;
            break;
    }
}

void applyPart(FlatNode& f, float t) {
    switch (f.part) {
        case 0:
            // Shifts the origin by whatever moved the node since the last write: if x was left at
            // 14 and is now 20, the start moves by 6 and the path goes on from there. Nothing here
            // moves the node, so the shift is zero, but the work is still paid for.
            f.startX += f.x - f.prevX;
            f.startY += f.y - f.prevY;
            f.x = f.prevX = f.startX + 10 * t;
            f.y = f.prevY = f.startY + 5 * t;
            break;
        case 1:
            // After the first loop the scale already equals its target, so it stays still while
            // the arithmetic costs the same.
            f.scaleX = f.fromScaleX + (f.scaleTo - f.fromScaleX) * t;
            f.scaleY = f.fromScaleY + (f.scaleTo - f.fromScaleY) * t;
            break;
        default:
            // Clamped before the cast, since converting an out-of-range float to uint8_t is
            // undefined. The cast truncates: from 255 to 44 at half time is 149.5, stored as 149.
            f.opacity = static_cast<uint8_t>(
                std::clamp(f.fromOpacity + (float(f.fadeTo) - float(f.fromOpacity)) * t, 0.0f, 255.0f));
            break;
    }
}

void stepFlat(std::vector<FlatNode>& nodes, float dt) {
    static constexpr float kDurations[3] = {kMove, kScale, kFade};
    for (FlatNode& f : nodes) {
        f.elapsed += dt;
        // A loop rather than a test, so one long frame can finish several parts. With dt 0.6 from
        // the start, the move ends, 0.1 s is left over, and the scale is applied at a quarter of
        // its 0.4 s.
        while (f.elapsed + kEpsilon >= kDurations[f.part]) {
            // The part lands exactly on its end value before startPart reads the node for the next
            // one.
            applyPart(f, 1);
            // A part accepted within the tolerance may be slightly short of its duration; without
            // the floor at zero the next part would begin at a negative time.
            f.elapsed = std::max(0.0, f.elapsed - kDurations[f.part]);
            f.part = (f.part + 1) % 3;
            startPart(f);
        }
        applyPart(f, static_cast<float>(f.elapsed / kDurations[f.part]));
    }
}

void BM_FlatBaseline(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    std::vector<FlatNode> nodes(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        FlatNode& f = nodes[static_cast<size_t>(i)];
        f.x = static_cast<float>(i % 1000);
        f.y = static_cast<float>(i / 1000);
        f.scaleTo = (i & 1) ? 1.5f : 0.5f;
        f.fadeTo = static_cast<uint8_t>(i & 255);
        startPart(f);
    }
    stepFlat(nodes, kFrame);
    for (auto _ : state) {
        stepFlat(nodes, kFrame);
        // Makes the compiler treat the structs as read by someone else, so it can't drop the
        // writes of a step.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(nodes.back().x);
    state.counters["ns_per_node"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Medians of five: on a shared machine one run of either side can fall on a burst of load.
BENCHMARK(BM_NodeActions)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_NodeActionsDrawn)->Arg(10000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FlatBaseline)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
