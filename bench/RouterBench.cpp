// Home to level through the router, as a player taps play: the home scene runs a second, then the
// router fades to the level. Reported, in the thread's processor time: the slowest frame from the tap until the level's deal has
// run a second, over every round, the first of the process included (argument 0: the null
// renderer's draw pass, 1: the software renderer's pixels).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "FrameClock.h"
#include "GameWorld.h"
#include "core/LevelProgress.h"
#include "core/SceneRouter.h"
#include "engine/director/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SoftwareRenderer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSettleFrames = 60, kEntryFrames = 120, kLevel = 30;

double timedStep(engine::Director* d) {
    const double start = threadMs();
    d->step(kFrame);
    return threadMs() - start;
}

void BM_HomeToLevel(benchmark::State& state) {
    GameWorld world;
    engine::Director* d = engine::Director::getInstance();
    if (state.range(0) == 0)
        d->setRenderer(std::make_unique<engine::NullRenderer>());
    else
        d->setRenderer(std::make_unique<engine::SoftwareRenderer>(1280, 720));
    peaks::SceneRouter& router = peaks::SceneRouter::get();
    double slowest = 0, first = 0;
    bool firstRound = true;
    for (auto _ : state) {
        peaks::setCurrentLevel(kLevel);
        if (!(firstRound ? router.startHome(peaks::kEnterFromStartUp) : router.goHome(peaks::kEnterAfterLeavingLevel))) {
            state.SkipWithError("no home scene");
            return;
        }
        for (int i = 0; i < kSettleFrames + kEntryFrames; ++i) d->step(kFrame);
        if (!router.goToLevel()) {
            state.SkipWithError("no level scene");
            return;
        }
        double round = 0;
        for (int i = 0; i < kEntryFrames; ++i) round = std::max(round, timedStep(d));
        if (firstRound) first = round;
        slowest = std::max(slowest, round);
        firstRound = false;
    }
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["first_slowest_frame_ms"] = first;
}

}  // namespace

BENCHMARK(BM_HomeToLevel)->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);
