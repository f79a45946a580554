// The villa's room selector with the null renderer's draw pass, in the thread's processor time:
// the frame that opens it and the busiest of the following frames, when a player opens it from
// the villa bar and when a completed room plays the next room's unlock (lock, bursts, scroll).
// Goals: 4 ms and 0.5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "GameWorld.h"
#include "ScreenFrames.h"
#include "core/KeyValue.h"
#include "engine/director/Director.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "home/villa/GameVillaView.h"
#include "home/widgets/VillaWidgets.h"
#include "names/KeyNames.h"

namespace {

using namespace peaks;
constexpr float kFrame = 1.0f / 60.0f;
// Three seconds: the unlock's lock and bursts, short of its move to the new room's home.
constexpr int kFollowingFrames = 180;

void BM_VillaSelectorFrames(benchmark::State& state) {
    const bool unlocking = state.range(0) == 1;
    state.SetLabel(unlocking ? "room 2 unlocking" : "opened from the bar");
    ScreenFrames frames;
    for (auto _ : state) {
        state.PauseTiming();
        {
            GameWorld world;
            engine::Scene* scene = runNullRendererScene(kFrame);
            // The game loads the home's and the villa's sheets as it starts.
            for (const char* sheet : {"home_pictures.plist", "villa_pictures.plist", "villa_furniture.plist"})
                engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
            setIntValue(keys::maxPetIndex, 1);
            for (int room = 0; room < 2; ++room) setBoolValue(keys::unlock_pet_(room), true);
            setBoolValue(keys::complete_pet_(0), true);
            home::ItemVillaBar::bShowVillaGift() = unlocking;
            if (!timeScreenFrames(scene, [] { return home::GameVillaView::create(); }, kFrame, kFollowingFrames, frames)) {
                state.SkipWithError("the selector was not built");
                break;
            }
            home::ItemVillaBar::bShowVillaGift() = false;
        }
        state.ResumeTiming();
    }
    state.counters["opening_frame_ms"] = frames.opening;
    state.counters["busiest_frame_ms"] = frames.busiest;
}

}  // namespace

BENCHMARK(BM_VillaSelectorFrames)->DenseRange(0, 1)->Iterations(3)->Unit(benchmark::kMillisecond);
