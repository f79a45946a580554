// The orders popup's frames over the merge scene with the null renderer's draw pass, in the
// thread's processor time: the frame that opens it with a full set of seven orders (its texts
// warmed by the home's merge icon), the frame that delivers one and redraws the rows, and the
// slowest of the half seconds after each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "FrameClock.h"
#include "GameWorld.h"
#include "MergeBenchScene.h"
#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "core/ui/TextWarmUp.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "merge/LayerMergeOrder.h"
#include "merge/MergeBoardModel.h"
#include "merge/MergeCollection.h"
#include "merge/MergePictures.h"
#include "merge/MergeSeason.h"
#include "merge/SceneMerge.h"
#include "merge/StoredText.h"
#include "names/KeyNames.h"

namespace {

using namespace peaks::merge;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSettleFrames = 30;
constexpr int kWarmUpFrames = 3 * 60;

// Seven orders, the first ready on a board holding sand 7 and a flower.
SceneMerge* openScene(engine::Director* d) {
    return openMergeBenchScene(d, kFrame, kSettleFrames, [d] {
        MergeCollection::setUnlocked(7, 14, true);
        std::string orders;
        for (int i = 0; i < 7; ++i) orders += std::string(i ? "*" : "") + "11*4000*1*7*4*1";
        writeText(keys::merge_order_datas, orders);
        peaks::setIntValue(keys::merge_order_end, peaks::getNowSecs() + 3600);
        MergeBoardModel plate;
        plate.setItem({0, 0}, {1, 7});
        plate.setItem({1, 0}, {4, 1});
        writeText(keys::merge_plate, plate.plateText());
        // The home's merge icon has warmed the scene's and the popup's texts up in its idle frames.
        std::vector<peaks::ui::ScreenText> texts;
        SceneMerge::addScreenTexts(texts);
        peaks::ui::warmUpTexts(d->getRunningScene(), std::move(texts));
        for (int i = 0; i < kWarmUpFrames; ++i) d->step(kFrame);
    });
}

// The slowest of the next n frames.
double slowestOf(engine::Director* d, int n) {
    double slowest = 0;
    for (int i = 0; i < n; ++i) {
        const double start = threadMs();
        d->step(kFrame);
        slowest = std::max(slowest, threadMs() - start);
    }
    return slowest;
}

void BM_MergeOrdersOpening(benchmark::State& state) {
    double opening = 0, delivering = 0, settling = 0, afterDelivery = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            GameWorld world;
            engine::Director* d = engine::Director::getInstance();
            SceneMerge* merge = openScene(d);
            double start = threadMs();
            auto* orders = LayerMergeOrder::create();
            merge->addChild(orders);
            d->step(kFrame);
            opening = std::max(opening, threadMs() - start);
            // The rows below the list's window are made in these frames.
            settling = std::max(settling, slowestOf(d, kSettleFrames));
            engine::ui::Button* deliver = orders->rows()[0].deliver;
            const engine::Vec2 at = deliver->convertToWorldSpace(deliver->getAnchorPointInPoints());
            auto* events = d->getEventDispatcher();
            events->injectTouchBegan(0, at);
            d->step(kFrame);
            start = threadMs();
            events->injectTouchEnded(0, at);
            d->step(kFrame);
            delivering = std::max(delivering, threadMs() - start);
            // The coins' flight, the build icon's recount and the rows' redraw.
            afterDelivery = std::max(afterDelivery, slowestOf(d, kSettleFrames));
        }
        state.ResumeTiming();
    }
    state.counters["opening_frame_ms"] = opening;
    state.counters["delivery_frame_ms"] = delivering;
    state.counters["popup_frames_ms"] = std::max(settling, afterDelivery);
}

}  // namespace

BENCHMARK(BM_MergeOrdersOpening)->Iterations(5)->Unit(benchmark::kMillisecond);
