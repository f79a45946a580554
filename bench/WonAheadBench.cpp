// A win with nothing left in the stock, so no cascade plays before the won layer: a table of
// twelve free cards played one by one, the last one opening the layer, with the merge season and
// four calendar events running (a different four each round), in the thread's processor time.
// Argument 0: the null renderer's draw pass, 1: the software renderer's pixels. Reported: the
// frame that shows the layer, the slowest frame of its first second, and the slowest frame of
// the last plays before it (where the layer is built ahead).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include <cJSON.h>

#include "FrameClock.h"
#include "GameWorld.h"
#include "WonPanelEvents.h"
#include "cardgame/autoplay/TableIdle.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/LayerWin.h"
#include "cardgame/scene/SceneGame.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/LevelProgress.h"
#include "core/LevelWonHooks.h"
#include "engine/director/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Scene.h"

namespace {

using peaks::cardgame::LayerCardTable;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCards = 12;

// The level's main table made twelve free plain cards side by side, and its stock one card, which
// the start draws onto the waste.
void shadowWithFreeCards(GameWorld& world, int level) {
    world.shadowLevel(level, [](cJSON* root) {
        cJSON* desk = cJSON_CreateArray();
        for (int i = 0; i < kCards; ++i) {
            cJSON* card = cJSON_CreateObject();
            cJSON_AddNumberToObject(card, "id", i + 1);
            cJSON_AddNumberToObject(card, "t", 0);
            cJSON_AddNumberToObject(card, "x", -550 + 100 * i);
            cJSON_AddNumberToObject(card, "y", 100);
            cJSON_AddNumberToObject(card, "z", i + 1);
            cJSON_AddItemToArray(desk, card);
        }
        cJSON_ReplaceItemInObjectCaseSensitive(root, "desk", desk);
        cJSON_DeleteItemFromObjectCaseSensitive(root, "spare");
        cJSON_DeleteItemFromObjectCaseSensitive(root, "bottomNum");
        cJSON_AddNumberToObject(root, "bottomNum", 1);
    });
}

bool wonLayerShows(const LayerCardTable* table) {
    const engine::Node* parent = table->getParent();
    return parent != nullptr && parent->getChildByName(peaks::cardgame::LayerWin::nodeName()) != nullptr;
}

void BM_WonLayerNoCascade(benchmark::State& state) {
    GameWorld world;
    const int level = world.levelWithCards(60, state);
    if (level == 0) return;
    shadowWithFreeCards(world, level);
    // The won layer straight after the last card, as when the piggy bank takes no coins.
    peaks::levelWonHooks().beforeWinLayer = {};
    engine::Director* d = engine::Director::getInstance();
    if (state.range(0) == 0) d->setRenderer(std::make_unique<engine::NullRenderer>());
    else d->setRenderer(std::make_unique<engine::SoftwareRenderer>(1280, 720));
    d->runWithScene(engine::Scene::create());
    d->step(kFrame);
    double opening = 0, slowestShown = 0, slowestPlay = 0;
    int round = 0;
    for (auto _ : state) {
        peaks::setCurrentLevel(level);
        startWonPanelEvents(round++);
        d->replaceScene(peaks::cardgame::SceneGame::createScene());
        d->step(kFrame);
        LayerCardTable* table = peaks::cardgame::tableOf(d->getRunningScene());
        if (table == nullptr) {
            state.SkipWithError("no table");
            return;
        }
        int shownFrames = 0;
        for (int i = 0; i < 60 * 60 && shownFrames < 60; ++i) {
            const bool idle = peaks::cardgame::isTableIdle(table);
            if (idle && !table->model().table.empty() && !table->model().waste().empty()) {
                // The player plays the next card, one above the waste's.
                const auto& next = table->model().table.front();
                auto* top = table->nodeOf(table->model().waste().back());
                top->setNumberAndSuit((table->nodeOf(next)->cardData.num + 12) % 13, 0);
                table->onCardTapped(table->nodeOf(next));
            }
            const bool playing = !wonLayerShows(table);
            const double start = threadMs();
            d->step(kFrame);
            const double ms = threadMs() - start;
            if (!wonLayerShows(table)) {
                if (!playing) continue;
                // The last plays, from the frame the layer starts being built ahead.
                if (table->model().table.size() <= 8) slowestPlay = std::max(slowestPlay, ms);
                continue;
            }
            if (shownFrames++ == 0) opening = std::max(opening, ms);
            slowestShown = std::max(slowestShown, ms);
        }
        if (shownFrames == 0) {
            state.SkipWithError("the won layer did not show");
            return;
        }
    }
    state.counters["opening_frame_ms"] = opening;
    state.counters["slowest_shown_frame_ms"] = slowestShown;
    state.counters["slowest_last_plays_frame_ms"] = slowestPlay;
}

BENCHMARK(BM_WonLayerNoCascade)->Arg(0)->Arg(1)->Iterations(4)->Unit(benchmark::kMillisecond);

}  // namespace
