// The frames a player feels between two moments of play, in the thread's processor time:
// - a played 60-card table replaced by the next level's, with the null renderer's draw pass: the
//   frame of the scene change (the old table torn down, the new one entered), mean and slowest;
// - that level won: every frame from the cascade's start until the won layer has shown a second
//   (argument 0: the null renderer's draw pass, 1: the software renderer's pixels), the slowest,
//   and the slowest of the frames once the layer is up; with the merge season and four calendar
//   events running, a different four each round, so each panel shows for the first time in it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "FrameClock.h"
#include "GameWorld.h"
#include "WonPanelEvents.h"
#include "cardgame/autoplay/TableIdle.h"
#include "cardgame/layers/LayerWin.h"
#include "core/LevelWonHooks.h"
#include "cardgame/scene/SceneGame.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/LevelProgress.h"
#include "engine/director/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPlayedFrames = 120;

void BM_TableReplace(benchmark::State& state) {
    GameWorld world;
    const int level = world.levelWithCards(60, state);
    if (level == 0) return;
    engine::Director* d = engine::Director::getInstance();
    d->setRenderer(std::make_unique<engine::NullRenderer>());
    d->runWithScene(engine::Scene::create());
    d->step(kFrame);
    auto enter = [d, level] {
        peaks::setCurrentLevel(level);
        d->replaceScene(peaks::cardgame::SceneGame::createScene());
        const double start = threadMs();
        d->step(kFrame);
        return threadMs() - start;
    };
    enter();
    for (int i = 0; i < kPlayedFrames; ++i) d->step(kFrame);
    double slowest = 0, sum = 0;
    int rounds = 0;
    for (auto _ : state) {
        const double ms = enter();
        state.PauseTiming();
        for (int i = 0; i < kPlayedFrames; ++i) d->step(kFrame);
        state.ResumeTiming();
        slowest = std::max(slowest, ms);
        sum += ms;
        ++rounds;
    }
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["mean_frame_ms"] = rounds > 0 ? sum / rounds : 0;
}

void useRenderer(const benchmark::State& state) {
    if (state.range(0) == 0)
        engine::Director::getInstance()->setRenderer(std::make_unique<engine::NullRenderer>());
    else
        engine::Director::getInstance()->setRenderer(std::make_unique<engine::SoftwareRenderer>(1280, 720));
}

void BM_WonLayerFrames(benchmark::State& state) {
    GameWorld world;
    const int level = world.levelWithCards(60, state);
    if (level == 0) return;
    // The won layer straight after the cascade, as when the piggy bank takes no coins.
    peaks::levelWonHooks().beforeWinLayer = {};
    engine::Director* d = engine::Director::getInstance();
    useRenderer(state);
    d->runWithScene(engine::Scene::create());
    d->step(kFrame);
    double slowest = 0, slowestShown = 0, opening = 0;
    int round = 0, fewestPanels = 0;
    for (auto _ : state) {
        peaks::setCurrentLevel(level);
        const int panels = startWonPanelEvents(round);
        fewestPanels = round++ == 0 ? panels : std::min(fewestPanels, panels);
        d->replaceScene(peaks::cardgame::SceneGame::createScene());
        d->step(kFrame);
        auto* table = peaks::cardgame::tableOf(d->getRunningScene());
        for (int i = 0; i < 1200 && table != nullptr && !peaks::cardgame::isTableIdle(table); ++i) d->step(kFrame);
        if (table == nullptr) {
            state.SkipWithError("no table");
            return;
        }
        table->playWinCascade();
        int shownFrames = 0;
        for (int i = 0; i < 2400 && shownFrames < 60; ++i) {
            const double start = threadMs();
            d->step(kFrame);
            const double ms = threadMs() - start;
            slowest = std::max(slowest, ms);
            const engine::Node* parent = table->getParent();
            if (parent != nullptr && parent->getChildByName(peaks::cardgame::LayerWin::nodeName()) != nullptr) {
                if (shownFrames == 0) opening = std::max(opening, ms);
                slowestShown = std::max(slowestShown, ms);
                ++shownFrames;
            }
        }
        if (shownFrames == 0) {
            state.SkipWithError("the won layer did not show");
            return;
        }
    }
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["slowest_shown_frame_ms"] = slowestShown;
    state.counters["opening_frame_ms"] = opening;
    state.counters["panels"] = fewestPanels;
}

BENCHMARK(BM_WonLayerFrames)->Arg(0)->Arg(1)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableReplace)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
