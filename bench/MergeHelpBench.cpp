// The merge game's rules pages, its chain popup and its chest tip with the null renderer's draw
// pass, opened over the merge scene in a running season, as the player opens them. Reported,
// in the thread's processor time: the opening frame (the screen built, added and stepped once)
// and the busiest of the next two seconds' frames, which play the opening animation and the close.
// Goals: 4 ms and 0.5 ms.
#include <benchmark/benchmark.h>

#include <functional>
#include <utility>
#include <vector>

#include "ScreenFrames.h"
#include "core/Language.h"
#include "core/LevelProgress.h"
#include "core/ui/TextWarmUp.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "merge/ItemMergeChestTips.h"
#include "merge/LayerMergeHelp.h"
#include "merge/LayerMergeInfomation.h"
#include "merge/MergeCollection.h"
#include "merge/MergeSeason.h"
#include "merge/SceneMerge.h"

namespace {

using namespace peaks::merge;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFollowingFrames = 120, kSettleFrames = 60, kWarmUpFrames = 3 * 60;

const std::vector<std::function<engine::Node*()>>& screens() {
    static const std::vector<std::function<engine::Node*()>> all = {
        [] { return LayerMergeHelp::create(); },
        [] { return LayerMergeBuildHelp::create(); },
        [] {
            // The longest chain, half of it reached.
            for (int level = 1; level <= 8; ++level) MergeCollection::setUnlocked(14, level, true);
            auto* chain = LayerMergeInfomation::create();
            if (chain != nullptr) chain->setItem(14, 8);
            return chain;
        },
        [] {
            auto* tip = ItemMergeChestTips::create();
            if (tip != nullptr) tip->showTips(peaks::getStringById(419));
            return tip;
        },
    };
    return all;
}
// The merge scene open and settled: its pictures and its texts' font are loaded, and the home's
// merge icon has warmed the texts of the scene and its popups in its idle frames.
void openMergeScene() {
    peaks::setCurrentLevel(30);
    MergeSeason::getLeftTime();
    engine::Director* d = engine::Director::getInstance();
    std::vector<peaks::ui::ScreenText> texts;
    SceneMerge::addScreenTexts(texts);
    peaks::ui::warmUpTexts(d->getRunningScene(), std::move(texts));
    for (int i = 0; i < kWarmUpFrames; ++i) d->step(kFrame);
    d->getRunningScene()->addChild(SceneMerge::create());
    for (int i = 0; i < kSettleFrames; ++i) d->step(kFrame);
}

const char* const kNames[] = {"merge help", "merge build help", "merge chain info", "merge chest tip"};

void BM_MergeHelpScreenFrames(benchmark::State& state) {
    const auto which = static_cast<size_t>(state.range(0));
    state.SetLabel(kNames[which]);
    benchScreenFrames(state, openMergeScene, screens()[which], kFrame, kFollowingFrames);
}

}  // namespace

BENCHMARK(BM_MergeHelpScreenFrames)->DenseRange(0, 3)->Iterations(3)->Unit(benchmark::kMillisecond);
