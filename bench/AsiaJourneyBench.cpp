// The Asia journey's board and building screen, in the thread's processor time with the null
// renderer's draw pass: the frame that opens each screen (its build and first draw, with the
// event's sheet loaded as the home icon leaves it), and the
// busiest frames that follow a roll (the piece's jumps and slides with the board following it,
// and a super die's forty points flying to a building).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <memory>

#include "FrameClock.h"
#include "GameWorld.h"
#include "core/GameClock.h"
#include "core/StringPool.h"
#include "engine/base/RandomSource.h"
#include "engine/director/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "events/board/BoardPictures.h"
#include "events/board/BoardSetUp.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/asiajourney/LayerAsiaJourney.h"
#include "events/board/asiajourney/LayerAsiaJourneyBuild.h"
#include "names/PoolNames.h"

namespace {

using peaks::board::AsiaJourney;
using peaks::board::LayerAsiaJourney;
using peaks::board::LayerAsiaJourneyBuild;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesAfter = 240;

engine::Scene* startScene() {
    engine::Director* d = engine::Director::getInstance();
    d->setRenderer(std::make_unique<engine::NullRenderer>());
    engine::Scene* scene = engine::Scene::create();
    d->runWithScene(scene);
    d->step(kFrame);
    peaks::board::installBoardEvents();
    // The home icon has loaded the event's sheet before its board opens.
    peaks::board::loadBoardPictures();
    AsiaJourney::setEndTime(peaks::getNowSecs() + 300000);
    AsiaJourney::reset();
    engine::RandomSource::get().fixSeed(3);
    return scene;
}

// One opening frame: the screen is made and added, then the frame that first draws it.
template <class Make>
double openingFrame(engine::Scene* scene, Make make, const std::string& name) {
    const double start = threadMs();
    scene->addChild(make(), 1, name);
    engine::Director::getInstance()->step(kFrame);
    return threadMs() - start;
}

struct Frames {
    double slowest = 0, sum = 0;
    int n = 0;
    void run(int count) {
        for (int i = 0; i < count; ++i) {
            const double start = threadMs();
            engine::Director::getInstance()->step(kFrame);
            const double ms = threadMs() - start;
            slowest = std::max(slowest, ms);
            sum += ms;
            ++n;
        }
    }
};

// One screen opened on a fresh store, then the frames of one throw made on it.
template <class Screen>
void runScreen(benchmark::State& state, const std::string& name, void (*prepare)()) {
    double open = 0;
    Frames busy;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            GameWorld world;
            engine::Scene* scene = startScene();
            AsiaJourney::addDice(10);
            prepare();
            open += openingFrame(scene, [] { return Screen::create(); }, name);
            auto* screen = dynamic_cast<Screen*>(scene->getChildByName(name));
            Frames idle;
            idle.run(60);
            if (screen == nullptr) {
                state.SkipWithError("the screen did not open");
                break;
            }
            screen->roll();
            busy.run(kFramesAfter);
            ++runs;
        }
        state.ResumeTiming();
    }
    state.counters["open_ms"] = runs > 0 ? open / runs : 0;
    state.counters["busiest_frame_ms"] = busy.slowest;
    state.counters["mean_frame_ms"] = busy.n > 0 ? busy.sum / busy.n : 0;
}

void BM_AsiaJourneyBoard(benchmark::State& state) {
    runScreen<LayerAsiaJourney>(state, peaks::getPoolString(pool::asia_journey_layer), [] {});
}

// A super die's throw on building 3: up to forty points in flight.
void BM_AsiaJourneyBuilding(benchmark::State& state) {
    runScreen<LayerAsiaJourneyBuild>(state, "building", [] {
        AsiaJourney::addSuperDice30m();
        LayerAsiaJourneyBuild::buildingIndex = 3;
    });
}

}  // namespace

BENCHMARK(BM_AsiaJourneyBoard)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AsiaJourneyBuilding)->Iterations(3)->Unit(benchmark::kMillisecond);
