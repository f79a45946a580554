#include "cardgame/scene/SceneGame.h"

#include "cardgame/layers/LayerLose.h"
#include "cardgame/scene/LayerGame.h"
#include "cardgame/table/LayerCardTable.h"
#include "engine/base/NotificationCenter.h"

SceneGame* SceneGame::createScene() { return engine::createWithInit<SceneGame>(); }

bool SceneGame::init() {
    if (!Scene::init()) return false;
    gameLayer = LayerGame::create();
    if (gameLayer == nullptr) return false;
    addChild(gameLayer);
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, "show_lose", [this] { onShowLose(); });
    return true;
}

SceneGame::~SceneGame() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void SceneGame::onShowLose() {
    // A second loss in the same pass (two bombs, or a bomb during the quit popup) books nothing more.
    if (getChildByName("LayerLose") != nullptr) return;
    LayerLose* lose = LayerLose::create();
    if (lose != nullptr) addChild(lose, 0, "LayerLose");
}
