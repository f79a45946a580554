#pragma once
#include "engine/scene/Scene.h"

class LayerGame;

// The scene of a card level.
class SceneGame : public engine::Scene {
public:
    static SceneGame* createScene();
    bool init() override;
    ~SceneGame() override;

    void onShowLose();
    LayerGame* gameLayer = nullptr;
};
