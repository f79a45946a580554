#include "home/SceneHome.h"

#include <string>

#include "cardgame/LevelData.h"
#include "core/LabelText.h"
#include "engine/director/Director.h"
#include "engine/label/Label.h"

SceneHome* SceneHome::instance = nullptr;
EnterLevelFromType SceneHome::fromType = kEnterFromStartUp;

namespace {
const engine::Color4B kBackground(38, 92, 150, 255);
}

SceneHome* SceneHome::createScene() { return engine::createWithInit<SceneHome>(); }

bool SceneHome::init() {
    if (!SceneHomeBase::init()) return false;
    instance = this;
    currentLevel = LevelData::level();
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    addChild(engine::LayerColor::create(kBackground, size.width, size.height), -1);
    levelLabel = engine::Label::createWithTTF(std::to_string(currentLevel), kWesternFontFile, 96);
    if (levelLabel != nullptr) {
        levelLabel->setPosition(size.width / 2, size.height / 2);
        addChild(levelLabel, 0);
    }
    return true;
}

SceneHome::~SceneHome() {
    if (instance == this) instance = nullptr;
}
