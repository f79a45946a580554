// The other screens that end a card level, each opened over a dealt table as the player
// meets it (from home, through the router), in the thread's processor time with the null
// renderer's draw pass: the frame that shows it and the slowest frame of its first second.
// Argument 0: the offer of more cards (a video ready), 1: the quit popup (no video), 2: the lost
// layer. Each round is a new visit, the first of the process included; the slowest opening of
// the later ones is reported apart.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "FrameClock.h"
#include "GameWorld.h"
#include "cardgame/autoplay/TableIdle.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/layers/LayerQuitLevel.h"
#include "cardgame/layers/LayerWatchAddCards.h"
#include "cardgame/layers/QuitFlow.h"
#include "cardgame/scene/SceneGame.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/LevelProgress.h"
#include "core/NodeVideoBridge.h"
#include "core/SceneRouter.h"
#include "core/Notices.h"
#include "engine/director/Director.h"
#include "engine/render/NullRenderer.h"
#include "names/NoticeNames.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// What the end screen is found by once it shows.
const engine::Node* endScreen(int kind, const peaks::cardgame::LayerCardTable* table) {
    const engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    if (kind == 2) return scene == nullptr ? nullptr : scene->getChildByName("LayerLose");
    if (table->hud == nullptr) return nullptr;
    if (kind == 0) return table->hud->getChildByName(peaks::cardgame::LayerWatchAddCards::nodeName());
    return table->hud->getChildByName(peaks::cardgame::LayerQuitLevel::kNodeName);
}

void BM_EndLayerOpening(benchmark::State& state) {
    GameWorld world;
    int level = world.levelWithCards(60, state);
    if (level == 0) return;
    const int kind = static_cast<int>(state.range(0));
    // The offer shows from its level on, with a video to watch.
    level = std::max(level, peaks::cardgame::LayerWatchAddCards::kFromLevel);
    peaks::NodeVideoBridge::state().isReady = kind == 0;
    engine::Director* d = engine::Director::getInstance();
    d->setRenderer(std::make_unique<engine::NullRenderer>());
    peaks::SceneRouter& router = peaks::SceneRouter::get();
    double opening = 0, laterOpening = 0, slowest = 0;
    int round = 0;
    for (auto _ : state) {
        // From home, where the player idles ten seconds, to the level through the router.
        peaks::setCurrentLevel(level);
        if (!(round == 0 ? router.startHome(peaks::kEnterFromStartUp) : router.goHome(peaks::kEnterAfterLeavingLevel))) {
            state.SkipWithError("no home scene");
            return;
        }
        for (int i = 0; i < 600; ++i) d->step(kFrame);
        if (!router.goToLevel()) {
            state.SkipWithError("no level scene");
            return;
        }
        peaks::cardgame::LayerCardTable* table = nullptr;
        for (int i = 0; i < 1200; ++i) {
            d->step(kFrame);
            table = peaks::cardgame::tableOf(d->getRunningScene());
            if (table != nullptr && peaks::cardgame::isTableIdle(table)) break;
        }
        if (table == nullptr) {
            state.SkipWithError("no table");
            return;
        }
        // A few seconds of play's idle frames, as a player thinks before giving up.
        for (int i = 0; i < 180; ++i) d->step(kFrame);
        // The tap (or the loss) opens it within the frame that follows, counted in it.
        const double tapped = threadMs();
        if (kind == 2) peaks::postNotice(notice::show_lose);
        else peaks::cardgame::openQuitFlow(table->hud);
        const double openMs = threadMs() - tapped;
        int shownFrames = 0;
        for (int i = 0; i < 600 && shownFrames < 60; ++i) {
            const double start = threadMs();
            d->step(kFrame);
            const double ms = threadMs() - start + (i == 0 ? openMs : 0);
            if (endScreen(kind, table) == nullptr) continue;
            if (shownFrames++ == 0) {
                opening = std::max(opening, ms);
                if (round > 0) laterOpening = std::max(laterOpening, ms);
            }
            slowest = std::max(slowest, ms);
        }
        if (shownFrames == 0) {
            state.SkipWithError("the screen did not show");
            return;
        }
        ++round;
    }
    peaks::NodeVideoBridge::state().isReady = false;
    state.counters["opening_frame_ms"] = opening;
    state.counters["later_opening_frame_ms"] = laterOpening;
    state.counters["slowest_shown_frame_ms"] = slowest;
}

BENCHMARK(BM_EndLayerOpening)->Arg(0)->Arg(1)->Arg(2)->Iterations(4)->Unit(benchmark::kMillisecond);

}  // namespace
