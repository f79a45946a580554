#pragma once
#include <memory>

#include "engine/director/Director.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"

// An empty scene running on the null renderer (the draw pass visits and queues,
// draws nothing), stepped once so the next frame is a screen's own.
inline engine::Scene* runNullScene(float frame) {
    engine::Director* d = engine::Director::getInstance();
    d->setRenderer(std::make_unique<engine::NullRenderer>());
    engine::Scene* scene = engine::Scene::create();
    d->runWithScene(scene);
    d->step(frame);
    return scene;
}
