#include "cardgame/scene/LayerGame.h"

#include "cardgame/LevelData.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/Utils.h"

bool LayerGame::init() {
    if (!Layer::init()) return false;
    currentLevel = LevelData::level();
    const float centreX = isWideScreen() ? 720.0f : 640.0f;
    table = LayerCardTable::create();
    if (table == nullptr) return false;
    table->setScale(1.13f);
    table->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    table->setPosition(centreX, 360.0f);
    addChild(table, 1);
    hud = LayerGameUI::create(table);
    if (hud == nullptr) return false;
    addChild(hud, 2);
    table->attachHud(hud);
    return true;
}
