#pragma once
#include <functional>
#include <memory>

#include "core/LevelProgress.h"
#include "engine/director/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "merge/MergePictures.h"
#include "merge/MergeSeason.h"
#include "merge/SceneMerge.h"

// The merge scene over an empty running scene with the null renderer, at level 30 in a running
// season, after `state` has written what it shows, stepped until its opening has played.
inline peaks::merge::SceneMerge* openMergeBenchScene(engine::Director* d, float frame, int settleFrames,
                                                     const std::function<void()>& state) {
    d->setRenderer(std::make_unique<engine::NullRenderer>());
    d->runWithScene(engine::Scene::create());
    d->step(frame);
    peaks::setCurrentLevel(30);
    peaks::merge::MergeSeason::getLeftTime();
    state();
    peaks::merge::loadMergePictures();
    auto* merge = peaks::merge::SceneMerge::create();
    d->getRunningScene()->addChild(merge);
    for (int i = 0; i < settleFrames; ++i) d->step(frame);
    return merge;
}
