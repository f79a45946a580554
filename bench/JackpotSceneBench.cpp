// The jackpot's ball-drop scene as a player sees it, each frame with the null renderer's draw
// pass, in the thread's processor time: the frame that builds and opens the scene, and the frames
// of a drop from the tap to the end of its result (the fall, the prize, confetti and particles),
// of which the slowest is reported.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "FrameClock.h"
#include "GameWorld.h"
#include "core/KeyValue.h"
#include "engine/director/Director.h"
#include "engine/render/NullRenderer.h"
#include "events/dreamjackpot/jackpot/GameJackpot.h"
#include "names/KeyNames.h"

namespace {

using peaks::jackpot::GameJackpot;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kDropFrames = 20 * 60, kResultFrames = 4 * 60;

double timedStep(engine::Director* d) {
    const double start = threadMs();
    d->step(kFrame);
    return threadMs() - start;
}

GameJackpot* runningJackpot() {
    for (engine::Node* c : engine::Director::getInstance()->getRunningScene()->getChildren())
        if (auto* layer = dynamic_cast<GameJackpot*>(c)) return layer;
    return nullptr;
}

void BM_JackpotSceneOpen(benchmark::State& state) {
    GameWorld world;
    engine::Director* d = engine::Director::getInstance();
    d->setRenderer(std::make_unique<engine::NullRenderer>());
    d->runWithScene(engine::Scene::create());
    d->step(kFrame);
    double total = 0;
    for (auto _ : state) {
        const double start = threadMs();
        d->replaceScene(GameJackpot::createScene());
        d->step(kFrame);
        total += threadMs() - start;
        state.PauseTiming();
        for (int i = 0; i < 30; ++i) d->step(kFrame);
        state.ResumeTiming();
    }
    state.counters["opening_frame_ms"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

void BM_JackpotSceneDrop(benchmark::State& state) {
    GameWorld world;
    engine::Director* d = engine::Director::getInstance();
    d->setRenderer(std::make_unique<engine::NullRenderer>());
    peaks::setIntValue(keys::dropFreeCount, 1000);
    d->runWithScene(GameJackpot::createScene());
    for (int i = 0; i < 60; ++i) d->step(kFrame);
    double slowest = 0, sum = 0;
    long frames = 0;
    for (auto _ : state) {
        GameJackpot* game = runningJackpot();
        if (game == nullptr) {
            state.SkipWithError("no jackpot scene");
            return;
        }
        game->onDropTouch();
        for (int f = 0; f < kDropFrames && !game->prizePaid(); ++f, ++frames) {
            const double ms = timedStep(d);
            slowest = std::max(slowest, ms);
            sum += ms;
        }
        for (int f = 0; f < kResultFrames; ++f, ++frames) {
            const double ms = timedStep(d);
            slowest = std::max(slowest, ms);
            sum += ms;
        }
    }
    state.counters["busiest_frame_ms"] = slowest;
    state.counters["mean_frame_ms"] = frames > 0 ? sum / static_cast<double>(frames) : 0;
}

}  // namespace

BENCHMARK(BM_JackpotSceneOpen)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JackpotSceneDrop)->Iterations(10)->Unit(benchmark::kMillisecond);
