#pragma once
#include "engine/scene/Scene.h"

namespace peaks::home {

// The scene the home scene and the run-game scene derive from.
class SceneHomeBase : public engine::Scene {
public:
    bool init() override;
};

}  // namespace peaks::home
