// The jigsaw's milestone with the draw pass (null renderer): the screen opened
// with four pieces, then the frames from the claim of the fifth piece: it comes
// in, the strip lights its mark, the first chest opens and its reward popup
// opens over the screen. Reported in the thread's processor time.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "FrameClock.h"
#include "GameWorld.h"
#include "ScreenFrames.h"
#include "core/GameClock.h"
#include "core/StringPool.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "events/tickets/jigsaw/Jigsaw.h"
#include "events/tickets/jigsaw/LayerJigsaw.h"
#include "names/PoolNames.h"

namespace {

using namespace peaks;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kAfterFrames = 150;

// A throw that landed on a piece face, claimed on its result popup by the
// player's finger; the slowest of the frames that follow.
double claimAPiece(engine::Scene* scene) {
    engine::Director* d = engine::Director::getInstance();
    tickets::Jigsaw::roll();
    tickets::Jigsaw::rewardIndex() = 4;
    auto* result = tickets::LayerJigsawReward::create();
    scene->addChild(result, 0, "LayerJigsawReward");
    for (int i = 0; i < 40; ++i) d->step(kFrame);
    engine::ui::Button* claim = result->claimButton();
    const engine::Size size = claim->getContentSize();
    const engine::Vec2 at = claim->convertToWorldSpace({size.width / 2, size.height / 2});
    d->getEventDispatcher()->injectTouchBegan(0, at);
    d->step(kFrame);
    d->getEventDispatcher()->injectTouchEnded(0, at);
    double slowest = 0;
    for (int i = 0; i < kAfterFrames; ++i) {
        const double start = threadMs();
        d->step(kFrame);
        slowest = std::max(slowest, threadMs() - start);
    }
    return slowest;
}

void BM_JigsawMilestoneFrames(benchmark::State& state) {
    ScreenFrames opened;
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            GameWorld world;
            engine::Scene* scene = runNullRendererScene(kFrame);
            tickets::Jigsaw::reset();
            tickets::Jigsaw::setEndTime(getNowSecs() + 5000);
            for (int k = 0; k < 4; ++k) tickets::Jigsaw::setPieceOwned(k, true);
            // Under its name, so the result popup finds the screen to place the piece on.
            auto make = []() -> engine::Node* {
                engine::Node* screen = tickets::LayerJigsaw::create();
                if (screen != nullptr) screen->setName(getPoolString(pool::jigsaw_layer));
                return screen;
            };
            if (!timeScreenFrames(scene, make, kFrame, 40, opened)) {
                state.SkipWithError("the screen was not built");
                break;
            }
            slowest = std::max(slowest, claimAPiece(scene));
            if (tickets::Jigsaw::getPieceCount() != 5) {
                state.SkipWithError("the fifth piece was not placed");
                break;
            }
        }
        state.ResumeTiming();
    }
    state.counters["opening_ms"] = opened.opening;
    state.counters["slowest_frame_ms"] = slowest;
}

}  // namespace

BENCHMARK(BM_JigsawMilestoneFrames)->Iterations(10)->Unit(benchmark::kMillisecond);
