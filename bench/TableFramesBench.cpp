// The busiest frames of a running card table, each one headless frame: the deal of a 60-card
// level (every frame from the scene change until the table takes taps) and the win cascade that
// pays its stock out (every frame until the won layer is on its way). Reported: the mean and the
// slowest frame, and the frames that allocated once running: the process has played the same
// frames once before (its caches and pools filled), as a player's second level does. The frame
// that opens the next screen builds that screen, as a scene change does, and is counted apart.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "AllocationCount.h"
#include "GameWorld.h"
#include "cardgame/autoplay/TableIdle.h"
#include "cardgame/scene/SceneGame.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/LevelProgress.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;
using peaks::cardgame::LayerCardTable;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxFrames = 1200;

struct FrameStats {
    double sumMs = 0, slowestMs = 0;
    int frames = 0, allocatingFrames = 0;
    long allocations = 0, openingAllocations = 0;

    // With opensScreen, the frame that ends the run opens a screen, and the frames for which
    // building says so, before or after them, build it ahead: their allocations are kept apart.
    template <class Done, class Building = bool (*)()>
    void run(engine::Director* d, Done done, bool opensScreen = false, Building building = [] { return false; }) {
        for (int i = 0; i < kMaxFrames && !done(); ++i) {
            // A frame that starts or ends with the build under way is one of its frames.
            const bool buildingBefore = opensScreen && building();
            alloccount::start();
            const auto start = Clock::now();
            d->step(kFrame);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            long made = alloccount::stop();
            if (opensScreen && (buildingBefore || done() || building())) {
                openingAllocations += made;
                made = 0;
            }
            allocations += made;
            if (made > 0) ++allocatingFrames;
            sumMs += ms;
            slowestMs = std::max(slowestMs, ms);
            ++frames;
        }
    }
    void report(benchmark::State& state) const {
        const double n = std::max(1, frames);
        state.counters["mean_frame_ms"] = sumMs / n;
        state.counters["slowest_frame_ms"] = slowestMs;
        state.counters["frames"] = frames;
        state.counters["allocating_frames"] = benchmark::Counter(allocatingFrames, benchmark::Counter::kAvgIterations);
        state.counters["allocations_per_frame"] = static_cast<double>(allocations) / n;
        state.counters["opening_allocations"] =
            benchmark::Counter(static_cast<double>(openingAllocations), benchmark::Counter::kAvgIterations);
    }
};

// Enters the level's scene; the frame of the scene change is not counted.
LayerCardTable* enter(engine::Director* d, int level) {
    peaks::setCurrentLevel(level);
    d->replaceScene(peaks::cardgame::SceneGame::createScene());
    d->step(kFrame);
    return peaks::cardgame::tableOf(d->getRunningScene());
}

// A 60-card level and a running director with an empty scene to leave; 0 when there is no such level.
int prepare(benchmark::State& state, GameWorld& world) {
    const int level = world.levelWithCards(60, state);
    if (level == 0) return 0;
    engine::Director* d = engine::Director::getInstance();
    d->runWithScene(engine::Scene::create());
    d->step(kFrame);
    return level;
}

void BM_DealFrames(benchmark::State& state) {
    GameWorld world;
    const int level = prepare(state, world);
    if (level == 0) return;
    engine::Director* d = engine::Director::getInstance();
    auto deal = [d, level](FrameStats& stats) {
        LayerCardTable* table = enter(d, level);
        stats.run(d, [table] { return peaks::cardgame::isTableIdle(table); });
    };
    FrameStats first, stats;
    deal(first);
    for (auto _ : state) deal(stats);
    stats.report(state);
    state.counters["first_allocating_frames"] = first.allocatingFrames;
}

void BM_WinCascadeFrames(benchmark::State& state) {
    GameWorld world;
    const int level = prepare(state, world);
    if (level == 0) return;
    engine::Director* d = engine::Director::getInstance();
    auto cascade = [d, level, &state](FrameStats& stats) {
        state.PauseTiming();
        LayerCardTable* table = enter(d, level);
        for (int i = 0; i < kMaxFrames && !peaks::cardgame::isTableIdle(table); ++i) d->step(kFrame);
        state.ResumeTiming();
        // The whole stock is paid out, as when the last table card has gone.
        table->playWinCascade();
        // The won layer's texts are warmed, then it is built and its texts rendered, while it
        // waits off the scene.
        stats.run(d, [table] { return table->winReached; }, true,
                  [table] { return table->preparedWinLayer() != nullptr || table->isPreparingWinLayer(); });
    };
    FrameStats first, stats;
    for (auto _ : state) {
        // The first cascade of the process fills its caches; it is reported apart.
        if (first.frames == 0) cascade(first);
        cascade(stats);
    }
    stats.report(state);
    state.counters["first_allocating_frames"] = first.allocatingFrames;
}

BENCHMARK(BM_DealFrames)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WinCascadeFrames)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
