// The build overview's frames over the merge scene and its build popup, with the null renderer's
// draw pass, in the thread's processor time: the frame that opens it, and the busiest of the frames
// after it, its opening animation and then a finger paging through the five buildings.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "FrameClock.h"
#include "GameWorld.h"
#include "MergeWorld.h"
#include "core/KeyValue.h"
#include "core/StringPool.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/ui/ScrollView.h"
#include "merge/LayerMergeBuild.h"
#include "merge/LayerMergeOverView.h"
#include "merge/MergePictures.h"
#include "merge/SceneMerge.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"

namespace {

using namespace peaks::merge;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSettleFrames = 70, kSwipeFrames = 40;

void BM_MergeBuildOverview(benchmark::State& state) {
    double opening = 0, busiest = 0;
    auto busy = [&](engine::Director* d) {
        const double at = threadMs();
        d->step(kFrame);
        busiest = std::max(busiest, threadMs() - at);
    };
    for (auto _ : state) {
        state.PauseTiming();
        {
            GameWorld world;
            engine::Director* d = startMergeWorld(kFrame);
            peaks::setIntValue(keys::merge_build_index, 2);
            loadMergePictures();
            auto* merge = SceneMerge::create();
            d->getRunningScene()->addChild(merge);
            LayerMergeBuild::selectIndex = 2;
            merge->addChild(LayerMergeBuild::create(), 5, peaks::getPoolString(pool::node_3446x));
            for (int i = 0; i < kSettleFrames; ++i) d->step(kFrame);
            const double start = threadMs();
            auto* overview = LayerMergeOverView::create();
            merge->addChild(overview, 6);
            d->step(kFrame);
            opening = std::max(opening, threadMs() - start);
            for (int i = 0; i < kSettleFrames; ++i) busy(d);
            // A swipe to the left across most of the list, then its settling.
            auto* events = d->getEventDispatcher();
            engine::ui::ScrollView* list = overview->list();
            const engine::Vec2 from = list->convertToWorldSpace({list->getContentSize().width * 0.9f, list->getContentSize().height / 2});
            const engine::Vec2 to = list->convertToWorldSpace({list->getContentSize().width * 0.1f, list->getContentSize().height / 2});
            events->injectTouchBegan(0, from);
            busy(d);
            for (int i = 1; i <= kSwipeFrames; ++i) {
                events->injectTouchMoved(0, from + (to - from) * (static_cast<float>(i) / kSwipeFrames));
                busy(d);
            }
            events->injectTouchEnded(0, to);
            for (int i = 0; i < kSettleFrames; ++i) busy(d);
        }
        state.ResumeTiming();
    }
    state.counters["opening_frame_ms"] = opening;
    state.counters["busiest_frame_ms"] = busiest;
}

}  // namespace

BENCHMARK(BM_MergeBuildOverview)->Iterations(5)->Unit(benchmark::kMillisecond);
