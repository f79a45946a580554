// A guide's frames with a draw pass (argument 0: the null renderer's, 1: the software renderer's
// pixels): level 501 on a fresh store, whose medusa guide lifts two table cards above its dim.
// Reported, in the thread's processor time: the slowest frame from the one that shows the guide through the next second, and the
// mean of those frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "FrameClock.h"
#include "GameWorld.h"
#include "cardgame/layers/LayerGuide.h"
#include "cardgame/scene/SceneGame.h"
#include "core/LevelProgress.h"
#include "engine/director/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLevel = 501, kWaitFrames = 600, kShownFrames = 60;

bool guideShows() {
    const peaks::cardgame::LayerGuide* guide = peaks::cardgame::LayerGuide::instance();
    return guide != nullptr && guide->isVisible();
}

void BM_GuideFrame(benchmark::State& state) {
    double slowest = 0, sum = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            GameWorld world;  // a fresh store: the guide has not been seen
            engine::Director* d = engine::Director::getInstance();
            if (state.range(0) == 0)
                d->setRenderer(std::make_unique<engine::NullRenderer>());
            else
                d->setRenderer(std::make_unique<engine::SoftwareRenderer>(1280, 720));
            d->runWithScene(engine::Scene::create());
            d->step(kFrame);
            peaks::setCurrentLevel(kLevel);
            d->replaceScene(peaks::cardgame::SceneGame::createScene());
            d->step(kFrame);
            bool shown = false;
            for (int i = 0, after = 0; i < kWaitFrames && after < kShownFrames; ++i) {
                const double start = threadMs();
                d->step(kFrame);
                const double ms = threadMs() - start;
                shown = shown || guideShows();
                if (!shown) continue;
                slowest = std::max(slowest, ms);
                sum += ms;
                ++frames;
                ++after;
            }
            if (!shown) {
                state.SkipWithError("the guide did not show");
                break;
            }
        }
        state.ResumeTiming();
    }
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["mean_frame_ms"] = frames > 0 ? sum / frames : 0;
}

}  // namespace

BENCHMARK(BM_GuideFrame)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);
