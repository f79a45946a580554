// One headless frame of the busiest special-card moments of a 60-card table: a volcano's
// eruption (rocks, flights of the cards it plays, the shake) and a magnet's pull of every free
// card of its colour. Each frame from the tap until the table has settled is timed, and the
// frames that allocated are counted once running: after the process has played the moment once.
#include <benchmark/benchmark.h>
#include <cjson/cJSON.h>

#include <algorithm>
#include <chrono>

#include "AllocationCount.h"
#include "GameWorld.h"
#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/scene/LayerGame.h"
#include "cardgame/scene/SceneGame.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/LevelProgress.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;
using peaks::cardgame::LayerCardTable;

constexpr float kFrame = 1.0f / 60;

// The first free card becomes the special card; for the magnet every other free card is red.
void makeSpecial(cJSON* root, bool magnet) {
    bool first = true;
    int k = 0;
    cJSON* card = nullptr;
    cJSON_ArrayForEach(card, cJSON_GetObjectItemCaseSensitive(root, "desk")) {
        const cJSON* covers = cJSON_GetObjectItemCaseSensitive(card, "o");
        if (cJSON_GetArraySize(covers) != 0) continue;
        if (first) {
            cJSON_DeleteItemFromObjectCaseSensitive(card, "t");
            cJSON_AddNumberToObject(card, "t", magnet ? 9 : 8);
            cJSON_DeleteItemFromObjectCaseSensitive(card, "special");
            cJSON_AddNumberToObject(cJSON_AddObjectToObject(card, "special"), "num", 1);
            first = false;
        } else if (magnet) {
            cJSON_DeleteItemFromObjectCaseSensitive(card, "t");
            cJSON_AddNumberToObject(card, "t", k++ % 2);
        }
    }
}

LayerCardTable* tableOf(engine::Scene* scene) {
    auto* game = dynamic_cast<peaks::cardgame::SceneGame*>(scene);
    return game && game->gameLayer ? game->gameLayer->table : nullptr;
}

bool settled(const LayerCardTable* t) {
    return !peaks::cardgame::LevelSession::get().isForbid && t->pendingSteps() == 0 && !t->isShaking();
}

void BM_SpecialCardFrame(benchmark::State& state) {
    GameWorld world;
    const bool magnet = state.range(0) != 0;
    const int level = world.levelWithCards(60, state);
    if (level == 0) return;
    world.shadowLevel(level, [magnet](cJSON* root) { makeSpecial(root, magnet); });
    engine::Director* d = engine::Director::getInstance();
    d->runWithScene(engine::Scene::create());
    d->step(kFrame);
    struct Stats {
        double total = 0, slowest = 0;
        long frames = 0, allocatingFrames = 0, taken = 0;
    };
    // One tap on the special card of a fresh scene of the level, and every frame until the table settles.
    auto play = [d, level, magnet](Stats& st) -> bool {
        peaks::setCurrentLevel(level);
        auto* scene = peaks::cardgame::SceneGame::createScene();
        d->replaceScene(scene);
        d->step(kFrame);
        LayerCardTable* t = tableOf(scene);
        for (int i = 0; i < 60 * 30 && !settled(t); ++i) d->step(kFrame);
        peaks::cardgame::NodeCard* special = nullptr;
        for (const auto& card : t->model().table)
            if (card->data.type == (magnet ? 9 : 8)) special = t->nodeOf(card);
        if (special == nullptr) return false;
        const size_t before = t->model().table.size();
        t->onCardTapped(special);
        for (int i = 0; i < 60 * 10 && (i == 0 || !settled(t)); ++i) {
            alloccount::start();
            const auto start = Clock::now();
            d->step(kFrame);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            const long allocations = alloccount::stop();
            st.total += ms;
            st.slowest = std::max(st.slowest, ms);
            st.frames += 1;
            if (allocations > 0) st.allocatingFrames += 1;
        }
        st.taken += static_cast<long>(before - t->model().table.size());
        return true;
    };
    // The process plays the moment once first, as a player has by a second such level: caches and pools fill.
    Stats first, st;
    if (!play(first)) {
        state.SkipWithError("no special card dealt");
        return;
    }
    for (auto _ : state) {
        if (!play(st)) {
            state.SkipWithError("no special card dealt");
            return;
        }
    }
    const double total = st.total, slowest = st.slowest;
    const long frames = st.frames, allocatingFrames = st.allocatingFrames, taken = st.taken;
    state.counters["level"] = level;
    state.counters["cards_taken"] = benchmark::Counter(static_cast<double>(taken), benchmark::Counter::kAvgIterations);
    state.counters["frame_ms"] = frames ? total / static_cast<double>(frames) : 0;
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["allocating_frames"] =
        benchmark::Counter(static_cast<double>(allocatingFrames), benchmark::Counter::kAvgIterations);
    state.counters["first_allocating_frames"] = static_cast<double>(first.allocatingFrames);
}

BENCHMARK(BM_SpecialCardFrame)->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
