// A hundred drops on the jackpot's own board, headless: the ball released from the launcher,
// the frames run until a bin takes it, the ball put back. Times whole frames (the world's step,
// the moving parts' actions, the board's rules) and counts the heap allocations of the frames
// in which the ball falls.
#include <benchmark/benchmark.h>

#include <chrono>

#include "AllocationCount.h"
#include "engine/base/Engine.h"
#include "engine/director/Director.h"
#include "engine/physics/PhysicsScene.h"
#include "events/dreamjackpot/jackpot/JackpotBoard.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;
constexpr int kDrops = 100, kDropLimitFrames = 20 * 60;

void BM_JackpotDrops(benchmark::State& state) {
    double frameMs = 0;
    long frames = 0, allocations = 0;
    for (auto _ : state) {
        engine::resetEngine();
        engine::Director* director = engine::Director::getInstance();
        auto* scene = engine::PhysicsScene::create();
        scene->getPhysicsWorld()->setGravity({0, -500});
        director->runWithScene(scene);
        auto* board = peaks::jackpot::JackpotBoard::create();
        scene->addChild(board);
        board->build(scene->getPhysicsWorld(), false);
        bool ended = false;
        board->onBin = [&](int) { ended = true; };
        board->onLost = [&] { ended = true; };
        for (int i = 0; i < 60; ++i) director->step(kFrame);
        for (int d = 0; d < kDrops; ++d) {
            ended = false;
            board->release();
            director->step(kFrame);
            for (int f = 0; f < kDropLimitFrames && !ended; ++f) {
                alloccount::start();
                const auto start = Clock::now();
                director->step(kFrame);
                frameMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                const long n = alloccount::stop();
                // The frame that decides the centre starts the ball's slide (one action a drop).
                if (!ended && board->isFalling()) allocations += n;
                ++frames;
            }
            board->resetBall();
            director->step(kFrame);
        }
        engine::resetEngine();
    }
    state.counters["frame_ms"] = benchmark::Counter(frameMs / static_cast<double>(frames));
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
    state.counters["allocations_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
}

BENCHMARK(BM_JackpotDrops)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
