#pragma once
#include <initializer_list>
#include <utility>

#include "core/LevelProgress.h"
#include "core/StringPool.h"
#include "engine/platform/LocalTime.h"
#include "merge/LayerMergeStorage.h"
#include "merge/LayerMergeBuild.h"
#include "merge/MergeBoardModel.h"
#include "merge/MergeSeason.h"
#include "merge/SceneMerge.h"
#include "merge/StoredText.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "support/HomeScreenshot.h"

// The merge scene over a running scene, on a fresh store in a running season.
class MergeSceneTest : public HomeScreenshotTest {
protected:
    void SetUp() override {
        HomeScreenshotTest::SetUp();
        engine::LocalTime::setLocal(2027, 1, 10, 12, 0, 0);
        peaks::setCurrentLevel(30);
        ASSERT_GT(peaks::merge::MergeSeason::getLeftTime(), 0);
    }
    // A stored plate holding only these cells.
    void storePlate(std::initializer_list<std::pair<peaks::merge::BoardCell, peaks::merge::MergeItem>> cells) {
        peaks::merge::MergeBoardModel plate;
        for (const auto& [c, item] : cells) plate.setItem(c, item);
        peaks::merge::writeText(keys::merge_plate, plate.plateText());
    }
    // The storage popup opened by its button on the scene.
    peaks::merge::LayerMergeStorage* openStorage(peaks::merge::SceneMerge* merge) {
        tap(merge->storageButton());
        seconds(0.5f);
        return dynamic_cast<peaks::merge::LayerMergeStorage*>(merge->getChildByName("LayerMergeStorage"));
    }
    // The build stages popup, opened by its button on the scene.
    peaks::merge::LayerMergeBuild* openBuild(peaks::merge::SceneMerge* merge) {
        tap(merge->buildButton());
        seconds(0.8f);
        return dynamic_cast<peaks::merge::LayerMergeBuild*>(merge->getChildByName(peaks::getPoolString(pool::node_3446x)));
    }
    peaks::merge::SceneMerge* open() {
        auto* merge = peaks::merge::SceneMerge::create();
        if (merge == nullptr) return nullptr;
        scene->addChild(merge);
        seconds(1.0f);
        return merge;
    }
};
