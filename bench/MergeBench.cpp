// The merge board's frames with the null renderer's draw pass, in the thread's processor time:
// the frame that opens the merge scene (its layout, 59 cells and the stored plate, its texts warmed by
// the home icon), and the busiest one: a full board with a chest's six items in flight while a finger drags an item
// across it; the opening frames of the build stage, its reward and the collection. Also counts the heap allocations of the drag's frames once the flights run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "AllocationCount.h"
#include "FrameClock.h"
#include "GameWorld.h"
#include "MergeWorld.h"
#include "core/GameClock.h"
#include "core/LevelProgress.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "core/KeyValue.h"
#include "core/ui/TextWarmUp.h"
#include "merge/LayerMergeBoard.h"
#include "merge/LayerMergeBuild.h"
#include "merge/LayerMergeBuildReward.h"
#include "merge/LayerMergeSet.h"
#include "merge/MergeCollection.h"
#include "merge/MergeChests.h"
#include "merge/MergePictures.h"
#include "merge/MergeSeason.h"
#include "merge/SceneMerge.h"
#include "merge/StoredText.h"
#include "names/KeyNames.h"

namespace {

using namespace peaks::merge;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kDragFrames = 90, kSettleFrames = 30, kWarmUpFrames = 2 * 60;

engine::Director* startWorld() { return startMergeWorld(kFrame); }

// Every cell but the chest's six holds an item, none two of a kind next to each other.
void storeBusyPlate() {
    MergeBoardModel plate;
    int left = MergeBoardModel::kCells - 4 - MergeChests::kind(0).items;
    for (int i = 0; i < MergeBoardModel::kCells && left > 0; ++i) {
        const BoardCell c{i % MergeBoardModel::kColumns, i / MergeBoardModel::kColumns};
        if (!MergeBoardModel::isValidReturn(c.column, c.row)) continue;
        plate.setItem(c, {1 + i % 14, 1 + i % 3});
        --left;
    }
    writeText(keys::merge_plate, plate.plateText());
}

void BM_MergeOpening(benchmark::State& state) {
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            GameWorld world;
            engine::Director* d = startWorld();
            storeBusyPlate();
            // The home icon that opens the scene has loaded the merge sheets already, and its
            // idle frames have warmed the scene's texts up.
            loadMergePictures();
            std::vector<peaks::ui::ScreenText> texts;
            SceneMerge::addScreenTexts(texts);
            peaks::ui::warmUpTexts(d->getRunningScene(), std::move(texts));
            for (int i = 0; i < kWarmUpFrames; ++i) d->step(kFrame);
            const double start = threadMs();
            auto* merge = SceneMerge::create();
            d->getRunningScene()->addChild(merge);
            d->step(kFrame);
            slowest = std::max(slowest, threadMs() - start);
        }
        state.ResumeTiming();
    }
    state.counters["opening_frame_ms"] = slowest;
}

void BM_MergeDragWithTrain(benchmark::State& state) {
    double slowest = 0, sum = 0;
    long frames = 0, allocations = 0, counted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            GameWorld world;
            engine::Director* d = startWorld();
            storeBusyPlate();
            auto* merge = SceneMerge::create();
            d->getRunningScene()->addChild(merge);
            for (int i = 0; i < kSettleFrames; ++i) d->step(kFrame);
            LayerMergeBoard* board = merge->board();
            std::vector<BoardCell> dropped;
            MergeChests::open(0, board->model(), &dropped);
            board->showTrain(dropped);
            auto* events = d->getEventDispatcher();
            const engine::Vec2 from = board->convertToWorldSpace(MergeBoardModel::getPos(0, 0));
            const engine::Vec2 to = board->convertToWorldSpace(MergeBoardModel::getPos(6, 6));
            events->injectTouchBegan(0, from);
            d->step(kFrame);
            for (int i = 1; i <= kDragFrames; ++i) {
                events->injectTouchMoved(0, from + (to - from) * (static_cast<float>(i) / kDragFrames));
                // The first frames start the flights' actions; count from the running ones.
                const bool count = i > 2;
                if (count) alloccount::start();
                const double start = threadMs();
                d->step(kFrame);
                const double ms = threadMs() - start;
                if (count) {
                    allocations += alloccount::stop();
                    ++counted;
                }
                slowest = std::max(slowest, ms);
                sum += ms;
                ++frames;
            }
            events->injectTouchEnded(0, to);
            d->step(kFrame);
        }
        state.ResumeTiming();
    }
    state.counters["slowest_frame_ms"] = slowest;
    state.counters["mean_frame_ms"] = frames > 0 ? sum / static_cast<double>(frames) : 0;
    state.counters["allocations_per_frame"] = counted > 0 ? static_cast<double>(allocations) / static_cast<double>(counted) : 0;
}

// The frame that opens a popup of the merge scene, and the slowest of the frames its opening
// animation runs, over a busy board.
template <typename Popup>
void popupFrames(benchmark::State& state, void (*prepare)()) {
    double opening = 0, slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            GameWorld world;
            engine::Director* d = startWorld();
            storeBusyPlate();
            prepare();
            auto* merge = SceneMerge::create();
            d->getRunningScene()->addChild(merge);
            d->step(kFrame);
            const double start = threadMs();
            auto* popup = Popup::create();
            merge->addChild(popup, 5);
            d->step(kFrame);
            opening = std::max(opening, threadMs() - start);
            for (int i = 0; i < kSettleFrames; ++i) {
                const double at = threadMs();
                d->step(kFrame);
                slowest = std::max(slowest, threadMs() - at);
            }
        }
        state.ResumeTiming();
    }
    state.counters["opening_frame_ms"] = opening;
    state.counters["slowest_frame_ms"] = slowest;
}

void BM_MergeBuildOpening(benchmark::State& state) {
    popupFrames<LayerMergeBuild>(state, [] {
        // The last stage: the most pieces.
        LayerMergeBuild::selectIndex = 4;
    });
}
void BM_MergeBuildRewardOpening(benchmark::State& state) {
    popupFrames<LayerMergeBuildReward>(state, [] { LayerMergeBuildReward::rewardCoins = 1000000; });
}
void BM_MergeCollectionOpening(benchmark::State& state) {
    popupFrames<LayerMergeSet>(state, [] {
        // Every chain's row shown, with its reward chests waiting.
        peaks::setIntValue(keys::merge_build_index, 3);
        for (int type = 1; type <= kChainCount; ++type)
            for (int level = 1; level <= maxLevel(type); ++level) MergeCollection::setUnlocked(type, level, true);
    });
}

}  // namespace

BENCHMARK(BM_MergeBuildOpening)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeBuildRewardOpening)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeCollectionOpening)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeOpening)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeDragWithTrain)->Iterations(3)->Unit(benchmark::kMillisecond);
