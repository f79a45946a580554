// The frame that replaces a won 60-card table by the next level's once the won layer has shown a
// few seconds (the idle frames the card pool deals from), with the null renderer's draw pass: mean
// and slowest, the card nodes the scene's build made and the frame of the change ended, and the
// slowest frame of the won layer (where the pool resets and makes cards).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "FrameClock.h"
#include "GameWorld.h"
#include "ScreenFrames.h"
#include "cardgame/autoplay/TableIdle.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/LayerWin.h"
#include "cardgame/scene/SceneGame.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/LevelProgress.h"
#include "core/LevelWonHooks.h"
#include "engine/director/Director.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The won layer's seconds before the player taps on: about what a player waits.
constexpr int kWonFrames = 180;

using peaks::cardgame::NodeCard;

// Plays the table out: its deal settled, the cascade, and the won layer shown a while.
bool winAndWait(engine::Director* d, double& slowestIdle) {
    auto* table = peaks::cardgame::tableOf(d->getRunningScene());
    if (table == nullptr) return false;
    for (int i = 0; i < 1200 && !peaks::cardgame::isTableIdle(table); ++i) d->step(kFrame);
    table->playWinCascade();
    int shown = 0;
    for (int i = 0; i < 2400 && shown < kWonFrames; ++i) {
        const double start = threadMs();
        d->step(kFrame);
        if (shown > 0) slowestIdle = std::max(slowestIdle, threadMs() - start);
        const engine::Node* parent = table->getParent();
        if (parent != nullptr && parent->getChildByName(peaks::cardgame::LayerWin::nodeName()) != nullptr) ++shown;
    }
    return shown > 0;
}

void BM_WonTableReplace(benchmark::State& state) {
    GameWorld world;
    const int level = world.levelWithCards(60, state);
    if (level == 0) return;
    peaks::levelWonHooks().beforeWinLayer = {};
    runNullRendererScene(kFrame);
    engine::Director* d = engine::Director::getInstance();
    size_t made = 0, ended = 0;
    double slowestIdle = 0;
    auto enter = [&] {
        peaks::setCurrentLevel(level);
        const size_t madeBefore = NodeCard::constructions();
        auto* scene = peaks::cardgame::SceneGame::createScene();
        made += NodeCard::constructions() - madeBefore;
        d->replaceScene(scene);
        const size_t endedBefore = NodeCard::destructions();
        const double start = threadMs();
        d->step(kFrame);
        const double ms = threadMs() - start;
        ended += NodeCard::destructions() - endedBefore;
        return ms;
    };
    enter();
    // The pool keeps the first table's cards from the second change on.
    if (!winAndWait(d, slowestIdle)) {
        state.SkipWithError("the won layer did not show");
        return;
    }
    enter();
    made = ended = 0;
    double slowest = 0, sum = 0;
    int rounds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!winAndWait(d, slowestIdle)) {
            state.SkipWithError("the won layer did not show");
            return;
        }
        state.ResumeTiming();
        const double ms = enter();
        slowest = std::max(slowest, ms);
        sum += ms;
        ++rounds;
    }
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["mean_frame_ms"] = rounds > 0 ? sum / rounds : 0;
    state.counters["cards_made_per_change"] = rounds > 0 ? static_cast<double>(made) / rounds : 0;
    state.counters["slowest_won_layer_frame_ms"] = slowestIdle;
    state.counters["cards_ended_per_change_frame"] = rounds > 0 ? static_cast<double>(ended) / rounds : 0;
}

BENCHMARK(BM_WonTableReplace)->Iterations(12)->Unit(benchmark::kMillisecond);

}  // namespace
