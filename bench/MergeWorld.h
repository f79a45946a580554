#pragma once
#include <memory>

#include "core/LevelProgress.h"
#include "engine/director/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "merge/MergeSeason.h"

// The director on the null renderer over an empty running scene, past the level that opens the
// merge game, in a running season.
inline engine::Director* startMergeWorld(float frame) {
    engine::Director* d = engine::Director::getInstance();
    d->setRenderer(std::make_unique<engine::NullRenderer>());
    d->runWithScene(engine::Scene::create());
    d->step(frame);
    peaks::setCurrentLevel(30);
    peaks::merge::MergeSeason::getLeftTime();
    return d;
}
