// The run game's scene on its busiest map (map 13: every kind of object), headless with a
// draw pass: building the scene and its first frame, then the running frames
// (physics, the map's objects, the player, the HUD) over the map's opening stretch. Reported: the
// opening in wall time, the running frames in the thread's processor time, and their heap
// allocations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "AllocationCount.h"
#include "FrameClock.h"
#include "GameWorld.h"
#include "core/KeyValue.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "minigames/events/MiniGameEvent.h"
#include "minigames/rungame/SceneRun.h"
#include "names/KeyNames.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmFrames = 30, kTimedFrames = 150, kOpenings = 5;

// The draw pass (visit and queue) without a device: what is queued is dropped, where the null
// renderer would keep a copy of each frame for the tests to read.
class DiscardingRenderer : public engine::Renderer {
protected:
    void flush(const std::vector<engine::RenderCommand>&) override {}
};

peaks::rungame::SceneRun* openBusiestMap() {
    using namespace peaks;
    setIntValue(keys::monkey_level, 8);
    setIntValue(keys::monkey_restart_times, 5);
    setIntValue(keys::run_tap_count, 3);
    minigames::monkeyRun().reload();
    return rungame::SceneRun::createScene();
}

// The scene made and entered and its first frame, in a process that has opened a run before
// (its sprite sheet decoded), as a revive or a second stage opens it.
void BM_RunGameOpen(benchmark::State& state) {
    double slowest = 0;
    for (auto _ : state) {
        GameWorld world;
        engine::Director* d = engine::Director::getInstance();
        d->setRenderer(std::make_unique<DiscardingRenderer>());
        d->runWithScene(openBusiestMap());
        d->step(kFrame);
        for (int i = 0; i < kOpenings; ++i) {
            const auto start = std::chrono::steady_clock::now();
            d->replaceScene(openBusiestMap());
            d->step(kFrame);
            slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["open_ms"] = slowest;
}

// The same opening is played twice and the second time is timed: the process has drawn these
// frames once (the render queue and the pools at their size), as a player's second run has.
void BM_RunGameFrames(benchmark::State& state) {
    double sum = 0, slowest = 0;
    long allocations = 0;
    int frames = 0;
    for (auto _ : state) {
        GameWorld world;
        engine::Director* d = engine::Director::getInstance();
        d->setRenderer(std::make_unique<DiscardingRenderer>());
        for (int round = 0; round < 2; ++round) {
            if (round == 0) d->runWithScene(openBusiestMap());
            else d->replaceScene(openBusiestMap());
            for (int i = 0; i < kWarmFrames; ++i) d->step(kFrame);
            for (int i = 0; i < kTimedFrames; ++i) {
                alloccount::start();
                const double start = threadMs();
                d->step(kFrame);
                const double ms = threadMs() - start;
                const long made = alloccount::stop();
                if (round == 0) continue;
                allocations += made;
                sum += ms;
                slowest = std::max(slowest, ms);
                ++frames;
            }
        }
    }
    state.counters["mean_frame_ms"] = sum / std::max(1, frames);
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / std::max(1, frames);
}

BENCHMARK(BM_RunGameOpen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunGameFrames)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
