// The merge store's frames over the merge scene with the null renderer's draw pass, in the
// thread's processor time: the frame that opens the store, the busiest frame while a bought
// coin chest flies to its count, and the frame that opens the purchase-complete popup.
// Goals: openings at most 4 ms, the flight's frames at most 0.5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "FrameClock.h"
#include "GameWorld.h"
#include "MergeBenchScene.h"
#include "core/ItemCoinsCount.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "merge/LayerMergeStore.h"
#include "merge/LayerMergeStoreComplete.h"
#include "merge/SceneMerge.h"

namespace {

using namespace peaks::merge;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSettleFrames = 30;
constexpr int kFlightFrames = 80;

void tap(engine::Director* d, engine::Node* node) {
    const engine::Vec2 at = node->convertToWorldSpace(node->getAnchorPointInPoints());
    d->getEventDispatcher()->injectTouchBegan(0, at);
    d->step(kFrame);
    d->getEventDispatcher()->injectTouchEnded(0, at);
}

void BM_MergeStoreFrames(benchmark::State& state) {
    double opening = 0, flight = 0, complete = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            GameWorld world;
            engine::Director* d = engine::Director::getInstance();
            SceneMerge* merge = openMergeBenchScene(d, kFrame, kSettleFrames, [] {});
            peaks::ItemCoinsCount::addCount(1000000);
            double start = threadMs();
            LayerMergeStore* store = LayerMergeStore::open(merge);
            d->step(kFrame);
            opening = std::max(opening, threadMs() - start);
            for (int i = 0; i < kSettleFrames; ++i) d->step(kFrame);
            // Three chests in the air at once.
            for (int i = 0; i < 3; ++i) tap(d, store->coinChestButton());
            for (int i = 0; i < kFlightFrames; ++i) {
                start = threadMs();
                d->step(kFrame);
                flight = std::max(flight, threadMs() - start);
            }
            start = threadMs();
            merge->getParent()->addChild(LayerMergeStoreComplete::create(2), 3);
            d->step(kFrame);
            complete = std::max(complete, threadMs() - start);
        }
        state.ResumeTiming();
    }
    state.counters["opening_frame_ms"] = opening;
    state.counters["flight_frame_ms"] = flight;
    state.counters["complete_opening_ms"] = complete;
}

}  // namespace

BENCHMARK(BM_MergeStoreFrames)->Iterations(5)->Unit(benchmark::kMillisecond);
