#pragma once
#include "engine/scene/Scene.h"

// The scene the home scene and the run-game scene derive from.
class SceneHomeBase : public engine::Scene {
public:
    bool init() override;
};
