// A screen the popup queue opens with no tap on its icon: the Asia journey board as home opens
// after a won level, half a second in, with the null renderer's draw pass, in the thread's
// processor time. Argument 0: home opens straight after the level (no idle frame between);
// 1: the won layer's idle frames ran first, as a player reads it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "FrameClock.h"
#include "GameWorld.h"
#include "cardgame/layers/LevelWonHooks.h"
#include "cardgame/LevelSession.h"
#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "core/SceneRouter.h"
#include "core/events/ActivitiesManager.h"
#include "engine/director/Director.h"
#include "engine/platform/LocalTime.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/asiajourney/LayerAsiaJourney.h"
#include "home/SceneHome.h"
#include "names/KeyNames.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWonLayerFrames = 180;

void steps(int n) {
    for (int i = 0; i < n; ++i) engine::Director::getInstance()->step(kFrame);
}

// Only the journey opens from the queue: the calendar holds the other events back, today's
// daily reward is claimed and the guides of home's first visits are seen.
void quietHome() {
    peaks::setIntValue(keys::daily_time_day, peaks::getDayOfYear());
    peaks::setIntValue(keys::level_quest, 1);
    peaks::setIntValue(keys::te_guide, 3);
    peaks::setIntValue(keys::merge_guide, 3);
    peaks::setIntValue(keys::merge_order_guide, 3);
    peaks::setIntValue(keys::merge_storage_guide, 2);
    peaks::setIntValue(keys::merge_buy_item_guide, 1);
    peaks::setIntValue(keys::merge_build_guide, 3);
}

void holdAllButTheJourney() {
    std::string counts;
    for (int type = 0; type < peaks::kActivityCount; ++type) {
        if (type > 0) counts += "*";
        const bool held = peaks::ActivitiesManager::isRegistered(type) && type != peaks::kActivityAsiaJourney &&
                          type != peaks::kActivityTournament;
        counts += held ? "20" : "0";
    }
    engine::UserDefault::getInstance()->setStringForKey(keys::activities_valid.text, counts);
}

void BM_QueueOpenedBoard(benchmark::State& state) {
    const bool wonLayerIdles = state.range(0) == 1;
    double opening = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            GameWorld world;
            engine::Director* d = engine::Director::getInstance();
            d->setRenderer(std::make_unique<engine::NullRenderer>());
            engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
            peaks::setCurrentLevel(40);
            holdAllButTheJourney();
            quietHome();
            peaks::board::AsiaJourney::setEndTime(peaks::getNowSecs() + 300000);
            peaks::board::AsiaJourney::reset();
            d->runWithScene(engine::Scene::create());
            steps(1);
            if (wonLayerIdles) {
                for (const auto& booked : peaks::cardgame::levelWonHooks().onLevelWon)
                    if (booked) booked(3);
                steps(kWonLayerFrames);
            }
            peaks::SceneRouter::get().setEntry(peaks::kEnterAfterWin);
            peaks::cardgame::LevelSession::get().starsCount = 0;
            auto* home = peaks::home::SceneHome::createScene();
            d->replaceScene(home);
            bool opened = false;
            for (int f = 0; f < 180 && !opened; ++f) {
                const double start = threadMs();
                d->step(kFrame);
                const double ms = threadMs() - start;
                opened = peaks::board::LayerAsiaJourney::findIn(home) != nullptr;
                if (opened) opening = ms;
            }
            if (!opened) {
                state.SkipWithError("the queue did not open the board");
                break;
            }
        }
        state.ResumeTiming();
    }
    state.counters["opening_frame_ms"] = opening;
}

}  // namespace

BENCHMARK(BM_QueueOpenedBoard)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);
