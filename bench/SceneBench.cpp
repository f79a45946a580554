// Building a 60-card level's card-game scene (made, then entered in the frame of the scene
// change) and the first frame of its deal after that. Each round replaces the last round's
// scene, as the next level replaces a played one.
#include <benchmark/benchmark.h>

#include <chrono>

#include "GameWorld.h"
#include "cardgame/scene/SceneGame.h"
#include "core/LevelProgress.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

void BM_DealStart(benchmark::State& state) {
    GameWorld world;
    const bool special = state.range(0) != 0;
    // The built levels of that size have plain cards only; the special variant makes some special.
    const int level = world.levelWithCards(60, state);
    if (level == 0) return;
    if (special) world.shadowWithSpecialCards(level);
    engine::Director* d = engine::Director::getInstance();
    d->runWithScene(engine::Scene::create());
    d->step(1.0f / 60);
    double build = 0, first = 0;
    for (auto _ : state) {
        peaks::setCurrentLevel(level);
        const auto start = Clock::now();
        d->replaceScene(peaks::cardgame::SceneGame::createScene());
        d->step(1.0f / 60);
        build += msSince(start);
        const auto frame = Clock::now();
        d->step(1.0f / 60);
        first += msSince(frame);
    }
    state.counters["level"] = level;
    state.counters["build_ms"] = benchmark::Counter(build, benchmark::Counter::kAvgIterations);
    state.counters["first_frame_ms"] = benchmark::Counter(first, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_DealStart)->Arg(0)->Arg(1)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
