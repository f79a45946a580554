#pragma once
#include "home/SceneHomeBase.h"

namespace engine {
class Label;
}

// How the home scene was entered.
enum EnterLevelFromType : int {
    kEnterFromStartUp = 0,
    kEnterAfterWin = 1,
    kEnterAfterLeavingLevel = 2,
    kEnterFromOtherScene = 3,
};

// The screen the player sees after start-up and after every card level.
class SceneHome : public SceneHomeBase {
public:
    static SceneHome* createScene();
    bool init() override;
    ~SceneHome() override;

    static SceneHome* instance;
    static EnterLevelFromType fromType;

    int currentLevel = 1;
    engine::Label* levelLabel = nullptr;
};
