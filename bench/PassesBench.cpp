// The passes, quests and competitions' screens with the null renderer's draw pass, each part way
// through as a player finds it, opened over a scene whose icons have loaded their pictures. Reported, in the thread's processor time: the opening frame (the
// screen built, added and stepped once) and the busiest of the next second's frames, which play
// its opening animation and the scroll to the player's place. Goals: 4 ms and 0.5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "GameWorld.h"
#include "ScreenFrames.h"
#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "engine/director/Director.h"
#include "engine/platform/LocalTime.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "events/progress/PassesSheet.h"
#include "events/progress/farm/LayerFarmPass.h"
#include "events/progress/farm/LayerFarmPassPopups.h"
#include "events/progress/monthly/LayerMonthlyQuest.h"
#include "events/progress/race/CarRace.h"
#include "events/progress/race/LayerCarRace.h"
#include "events/progress/tournament/LayerTournament.h"
#include "events/progress/tournament/Tournament.h"
#include "names/KeyNames.h"

namespace {

using namespace peaks;
using namespace peaks::progress;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFollowingFrames = 60;

void monthly(int wonLevels) {
    setIntValue(keys::monthly_guide, 2);
    setIntValue(keys::monthly_index, getMonth());
    setIntValue(keys::monthly_year, getYear());
    setIntValue(keys::monthly_finished_level, wonLevels);
}

void race() {
    CarRace::setEndTime(getNowSecs() + 40000);
    CarRace::reset();
    CarRace::setShowedStart();
    const int counts[CarRace::kCars] = {6, 4, 9, 2, 0};
    for (int car = 0; car < CarRace::kCars; ++car) {
        CarRace::set(car, counts[car]);
        CarRace::set(CarRace::kShown + car, counts[car]);
    }
}

// Sets up the state the screen shows and builds it.
const std::vector<std::function<engine::Node*()>>& screens() {
    static const std::vector<std::function<engine::Node*()>> all = {
        [] { return LayerFarmPass::create(); },
        [] { return LayerFarmPassBuy::create(); },
        [] {
            monthly(125);
            return LayerMonthlyQuest::create();
        },
        [] {
            monthly(100);
            return LayerMonthlyQuestVip::create();
        },
        [] {
            Tournament::reset();
            setIntValue(keys::tournament_user_star, 12);
            return LayerTournament::create();
        },
        [] {
            race();
            return LayerCarRace::create();
        },
    };
    return all;
}
const char* const kNames[] = {"farm pass", "farm pass offer", "monthly quest", "monthly VIP offer", "tournament",
                              "car race"};

void BM_PassScreenFrames(benchmark::State& state) {
    const auto which = static_cast<size_t>(state.range(0));
    state.SetLabel(kNames[which]);
    ScreenFrames frames;
    for (auto _ : state) {
        state.PauseTiming();
        {
            GameWorld world;
            engine::LocalTime::setLocal(2026, 6, 10, 12, 0, 0);
            setCurrentLevel(131);
            engine::Scene* scene = runNullRendererScene(kFrame);
            // The home scene's icons have loaded the features' pictures before a screen opens.
            loadPassesSheet();
            if (!timeScreenFrames(scene, screens()[which], kFrame, kFollowingFrames, frames)) {
                state.SkipWithError("the screen was not built");
                break;
            }
        }
        state.ResumeTiming();
    }
    state.counters["opening_frame_ms"] = frames.opening;
    state.counters["busiest_frame_ms"] = frames.busiest;
}

}  // namespace

BENCHMARK(BM_PassScreenFrames)->DenseRange(0, 5)->Iterations(3)->Unit(benchmark::kMillisecond);
