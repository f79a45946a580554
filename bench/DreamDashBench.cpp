// The dream dash board's frames with the null renderer's draw pass, in the thread's processor
// time: the slowest of the frames that build and enter the board (its layout, thirty squares of
// five boards, the tools; built over its first frames), opened from a home whose icon has warmed
// the event's texts up, and the slowest frame of a whole move (dice, twelve jumps, the money
// flights and the bar they fill), with its mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "FrameClock.h"
#include "GameWorld.h"
#include "ScreenFrames.h"
#include "core/LevelProgress.h"
#include "core/ui/TextWarmUp.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "events/dreamjackpot/dreamdash/DreamDashPictures.h"
#include "events/dreamjackpot/dreamdash/GameDreamDash.h"
#include "events/dreamjackpot/dreamdash/GameDreamDashLevel.h"

namespace {

using peaks::dreamdash::GameDreamDash;
using peaks::dreamdash::GameDreamDashLevel;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMoveFrames = 8 * 60;
constexpr int kWarmUpFrames = 2 * 60;

// A fresh run of the event on a scene of its own, drawn by the null renderer.
struct BoardRun {
    GameWorld world;
    engine::Director* d = engine::Director::getInstance();
    engine::Scene* scene = nullptr;
    BoardRun() {
        d->setRenderer(std::make_unique<engine::NullRenderer>());
        scene = engine::Scene::create();
        d->runWithScene(scene);
        d->step(kFrame);
        peaks::setCurrentLevel(40);
        GameDreamDash::reset();
        // The home icon has loaded the event's sheets by the time the board opens, and its idle
        // frames have warmed the board's and the map's texts up.
        peaks::dreamdash::loadDreamDashPictures();
        std::vector<peaks::ui::ScreenText> texts;
        GameDreamDash::addOpeningTexts(texts);
        GameDreamDashLevel::addOpeningTexts(texts);
        peaks::ui::warmUpTexts(scene, std::move(texts));
        for (int i = 0; i < kWarmUpFrames; ++i) d->step(kFrame);
    }
};

void BM_DreamDashOpening(benchmark::State& state) {
    ScreenFrames frames;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<BoardRun>();
        state.ResumeTiming();
        timeScreenFrames(run->scene, [] { return GameDreamDash::create(); }, kFrame, 0, frames);
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    state.counters["opening_ms"] = frames.opening;
}
BENCHMARK(BM_DreamDashOpening)->Iterations(5)->Unit(benchmark::kMillisecond);

// The level map's opening frame (its five boards, the two balloons, the background), and the
// slowest of its first two seconds (the guide comes in, the balloons drift).
void BM_DreamDashMapOpening(benchmark::State& state) {
    ScreenFrames frames;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<BoardRun>();
        state.ResumeTiming();
        timeScreenFrames(run->scene, [] { return GameDreamDashLevel::create(); }, kFrame, 2 * 60, frames);
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    state.counters["opening_ms"] = frames.opening;
    state.counters["busiest_ms"] = frames.busiest;
}
BENCHMARK(BM_DreamDashMapOpening)->Iterations(5)->Unit(benchmark::kMillisecond);

// A finger on the button, as the player presses it.
void press(engine::Director* d, engine::Node* button) {
    const engine::Size size = button->getContentSize();
    const engine::Vec2 at = button->convertToWorldSpace({size.width / 2, size.height / 2});
    d->getEventDispatcher()->injectTouchBegan(0, at);
    d->step(kFrame);
    d->getEventDispatcher()->injectTouchEnded(0, at);
}

void BM_DreamDashMove(benchmark::State& state) {
    double slowest = 0, sum = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            BoardRun run;
            GameDreamDash::setDiceCount(10);
            auto* board = GameDreamDash::create();
            run.scene->addChild(board);
            for (int i = 0; i < 120; ++i) run.d->step(kFrame);
            press(run.d, board->rollButton());
            for (int i = 0; i < kMoveFrames && (i < 10 || board->isBusy()); ++i) {
                const double start = threadMs();
                run.d->step(kFrame);
                const double ms = threadMs() - start;
                slowest = std::max(slowest, ms);
                sum += ms;
                ++frames;
            }
            if (board->isBusy()) state.SkipWithError("the move did not end");
        }
        state.ResumeTiming();
    }
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["mean_frame_ms"] = frames > 0 ? sum / frames : 0;
}
BENCHMARK(BM_DreamDashMove)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
