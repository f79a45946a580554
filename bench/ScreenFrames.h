#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "FrameClock.h"
#include "GameWorld.h"
#include "core/ui/Screen.h"
#include "engine/director/Director.h"
#include "engine/layout/CSLoader.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"

// The slowest opening frame of a screen (its build, its adding and the first step after, and each
// frame after while it is built) and the busiest of the frames that follow, in the thread's
// processor time, over every run given.
struct ScreenFrames {
    double opening = 0, busiest = 0;
};

// One frame of a player's sixtieth of a second: the bench's frames take far less, so the layout
// files asked for on the worker are given the rest of that time to be read, as a player's frame
// gives it (the wait is no processor time of the main thread's).
inline void stepAsAPlayersFrame(engine::Director* d, float frame) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(frame);
    d->step(frame);
    while (engine::CSLoader::isPreloadingAny() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::microseconds(500));
}

// A scene of its own run with the null renderer's draw pass, stepped once.
inline engine::Scene* runNullRendererScene(float frame) {
    engine::Director* d = engine::Director::getInstance();
    d->setRenderer(std::make_unique<engine::NullRenderer>());
    engine::Scene* scene = engine::Scene::create();
    d->runWithScene(scene);
    d->step(frame);
    return scene;
}

// Opens the screen `make` builds on `scene` and steps `following` frames; false when none was built.
inline bool timeScreenFrames(engine::Scene* scene, const std::function<engine::Node*()>& make, float frame,
                             int following, ScreenFrames& out) {
    engine::Director* d = engine::Director::getInstance();
    const double start = threadMs();
    engine::Node* screen = make();
    if (screen == nullptr) return false;
    scene->addChild(screen);
    d->step(frame);
    out.opening = std::max(out.opening, threadMs() - start);
    // A screen built over its first frames opens on each of them.
    auto* staged = dynamic_cast<peaks::ui::Screen*>(screen);
    for (int i = 0; staged != nullptr && staged->isBuilding() && i < 600; ++i) {
        const double from = threadMs();
        d->step(frame);
        out.opening = std::max(out.opening, threadMs() - from);
    }
    for (int i = 0; i < following; ++i) {
        const double from = threadMs();
        d->step(frame);
        out.busiest = std::max(out.busiest, threadMs() - from);
    }
    return true;
}

// A screen's frames as a bench row: every iteration a fresh world on the null renderer's draw
// pass over an empty scene, `prepare` (may be empty: what the game has loaded or stored before
// the screen opens), then the screen timed; reports the slowest opening and busiest frames.
inline void benchScreenFrames(benchmark::State& state, const std::function<void()>& prepare,
                              const std::function<engine::Node*()>& make, float frame, int following) {
    ScreenFrames frames;
    for (auto _ : state) {
        state.PauseTiming();
        bool built = false;
        {
            GameWorld world;
            engine::Scene* scene = runNullRendererScene(frame);
            if (prepare) prepare();
            built = timeScreenFrames(scene, make, frame, following, frames);
        }
        if (!built) {
            state.SkipWithError("the screen was not built");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["opening_frame_ms"] = frames.opening;
    state.counters["busiest_frame_ms"] = frames.busiest;
}
