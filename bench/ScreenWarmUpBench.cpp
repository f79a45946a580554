// A screen's opening frame before and after its texts were warmed in the idle frames of the scene
// it opens over, as home warms the screens of the icons it shows, with the null renderer's draw
// pass, in the thread's processor time. Argument 0 opens the screen cold (the first in the
// process), 1 after ten seconds of idle frames with its warm-up, whose slowest frame is reported.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "FrameClock.h"
#include "GameWorld.h"
#include "ScreenFrames.h"
#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "core/ui/TextWarmUp.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/platform/LocalTime.h"
#include "events/dreamjackpot/dreamdash/DreamDashPictures.h"
#include "events/dreamjackpot/dreamdash/GameDreamDash.h"
#include "events/progress/PassesSheet.h"
#include "events/progress/farm/LayerFarmPass.h"
#include "events/progress/monthly/LayerMonthlyQuest.h"
#include "events/progress/tournament/LayerTournament.h"
#include "events/progress/tournament/Tournament.h"
#include "names/KeyNames.h"

namespace {

using namespace peaks;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kIdleFrames = 600;
constexpr int kFollowingFrames = 30;

struct WarmedScreen {
    const char* name;
    std::function<void()> setUp;
    std::function<void(std::vector<ui::ScreenText>&)> texts;
    std::function<engine::Node*()> make;
};

const std::vector<WarmedScreen>& screens() {
    static const std::vector<WarmedScreen> all = {
        {"farm pass", progress::loadPassesSheet, progress::LayerFarmPass::addScreenTexts,
         [] { return progress::LayerFarmPass::create(); }},
        {"monthly quest",
         [] {
             progress::loadPassesSheet();
             setIntValue(keys::monthly_guide, 2);
             setIntValue(keys::monthly_index, getMonth());
             setIntValue(keys::monthly_year, getYear());
             setIntValue(keys::monthly_finished_level, 125);
         },
         progress::LayerMonthlyQuest::addScreenTexts, [] { return progress::LayerMonthlyQuest::create(); }},
        {"tournament",
         [] {
             progress::loadPassesSheet();
             progress::Tournament::reset();
             setIntValue(keys::tournament_user_star, 12);
         },
         progress::LayerTournament::addScreenTexts, [] { return progress::LayerTournament::create(); }},
        {"dream dash board",
         [] {
             dreamdash::GameDreamDash::reset();
             dreamdash::loadDreamDashPictures();
         },
         dreamdash::GameDreamDash::addScreenTexts, [] { return dreamdash::GameDreamDash::create(); }},
    };
    return all;
}

// A fresh engine over the game's assets on a fixed day, a scene of its own.
struct FreshWorld {
    GameWorld world;
    engine::Scene* scene = nullptr;
    FreshWorld() {
        engine::LocalTime::setLocal(2026, 6, 10, 12, 0, 0);
        setCurrentLevel(131);
        scene = runNullRendererScene(kFrame);
    }
};

void BM_WarmedScreenOpening(benchmark::State& state) {
    const WarmedScreen& screen = screens()[static_cast<size_t>(state.range(0))];
    const bool warmed = state.range(1) == 1;
    state.SetLabel(screen.name);
    ScreenFrames frames;
    double slowestIdle = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            const FreshWorld fresh;
            engine::Scene* scene = fresh.scene;
            engine::Director* d = engine::Director::getInstance();
            screen.setUp();
            if (warmed) {
                std::vector<ui::ScreenText> texts;
                screen.texts(texts);
                ui::warmUpTexts(scene, std::move(texts));
                for (int i = 0; i < kIdleFrames; ++i) {
                    const double start = threadMs();
                    d->step(kFrame);
                    slowestIdle = std::max(slowestIdle, threadMs() - start);
                }
            }
            if (!timeScreenFrames(scene, screen.make, kFrame, kFollowingFrames, frames)) {
                state.SkipWithError("the screen was not built");
                break;
            }
        }
        state.ResumeTiming();
    }
    state.counters["opening_frame_ms"] = frames.opening;
    state.counters["slowest_idle_frame_ms"] = slowestIdle;
}

}  // namespace

BENCHMARK(BM_WarmedScreenOpening)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Iterations(3)->Unit(benchmark::kMillisecond);
