// The ticket events' screens with the draw pass (visit and queue, null renderer): the frame that opens each one, and the
// slowest frame of the two seconds after (for the shell, a pick's: the shells open, a find flies
// and the climber goes up). Reported in the thread's processor time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "FrameClock.h"
#include "GameWorld.h"
#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "engine/director/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "events/tickets/jigsaw/Jigsaw.h"
#include "events/tickets/jigsaw/LayerJigsaw.h"
#include "events/tickets/shell/LayerShell.h"
#include "events/tickets/shell/ShellEvent.h"
#include "events/tickets/wishwheel/LayerWishWheel.h"
#include "events/tickets/wishwheel/WishWheel.h"
#include "names/KeyNames.h"

namespace {

using namespace peaks;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kAfterFrames = 120;

struct Opened {
    engine::Node* screen = nullptr;
    std::function<void()> busy;  // what the player does once it shows; may be empty
};

Opened openScreen(int which) {
    switch (which) {
        case 0: {
            tickets::ShellEvent::setEndTime(getNowSecs() + 5000);
            setIntValue(keys::shell_floor, 6);
            auto* shell = tickets::LayerShell::create();
            return {shell, [shell] { shell->onShellTouch(1); }};
        }
        case 1: {
            tickets::Jigsaw::reset();
            tickets::Jigsaw::setEndTime(getNowSecs() + 5000);
            auto* jigsaw = tickets::LayerJigsaw::create();
            return {jigsaw, [jigsaw] { jigsaw->roll(); }};
        }
        default: {
            tickets::WishWheel::reset();
            tickets::WishWheel::setEndTime(getNowSecs() + 5000);
            auto* wheel = tickets::LayerWishWheel::create();
            return {wheel, [wheel] { wheel->spin(); }};
        }
    }
}

// Argument: 0 the shell climb, 1 the jigsaw, 2 the wish wheel.
void BM_TicketScreenFrames(benchmark::State& state) {
    double opening = 0, slowest = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            GameWorld world;
            engine::Director* d = engine::Director::getInstance();
            d->setRenderer(std::make_unique<engine::NullRenderer>());
            engine::Scene* scene = engine::Scene::create();
            d->runWithScene(scene);
            d->step(kFrame);
            double start = threadMs();
            Opened opened = openScreen(static_cast<int>(state.range(0)));
            if (opened.screen == nullptr) {
                state.SkipWithError("the screen was not built");
                break;
            }
            scene->addChild(opened.screen);
            d->step(kFrame);
            opening += threadMs() - start;
            for (int i = 0; i < 40; ++i) d->step(kFrame);
            if (opened.busy) opened.busy();
            for (int i = 0; i < kAfterFrames; ++i) {
                start = threadMs();
                d->step(kFrame);
                slowest = std::max(slowest, threadMs() - start);
            }
            ++runs;
        }
        state.ResumeTiming();
    }
    state.counters["opening_ms"] = runs > 0 ? opening / runs : 0;
    state.counters["slowest_frame_ms"] = slowest;
}

}  // namespace

BENCHMARK(BM_TicketScreenFrames)->Arg(0)->Arg(1)->Arg(2)->Iterations(10)->Unit(benchmark::kMillisecond);
