#include "cardgame/scene/LayerGame.h"

#include <algorithm>

#include "cardgame/LevelData.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/layers/LayerGuide.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "core/Utils.h"
#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

namespace {

constexpr PoolSlot kSceneLayout = pool::game_scene_csb;
constexpr int kTableCount = 19;
// The second background test group sees its own table on the first levels.
constexpr int kSecondGroup = 2;
constexpr int kLastGroupLevel = 9;
constexpr const char* kSecondGroupBackground = "add_in/most_group2.jpg";
// Size the table pictures are drawn at.
const engine::Size kBackgroundSize(1356, 768);
// The table's scale, and how far from its centre its cards may reach on screen.
constexpr float kTableScale = 1.13f;
constexpr float kTableHalfWidth = 620.0f;

}  // namespace

std::string LayerGame::backgroundFile(int level, int group) {
    if (group == kSecondGroup && level <= kLastGroupLevel) return kSecondGroupBackground;
    const int index = ((level / 10) % kTableCount + kTableCount) % kTableCount;
    return "add_in/most" + std::to_string(index) + ".jpg";
}

float LayerGame::backgroundScale(const engine::Size& visible) {
    if (visible.width <= kBackgroundSize.width && visible.height <= kBackgroundSize.height) return 1.0f;
    return std::max(visible.width / kBackgroundSize.width, visible.height / kBackgroundSize.height);
}

bool LayerGame::init() {
    if (!ui::Screen::init()) return false;
    currentLevel = peaks::currentLevel();
    const bool wide = isWideScreen();
    const float centreX = wide ? 720.0f : 640.0f;

    // The felt decodes on a worker while the layout is built (unless the won layer started it).
    const std::string felt = backgroundFile(currentLevel, getIntValue(keys::a_test_bg, 0));
    engine::TextureCache::getInstance()->preload(felt);
    if (loadLayout(kSceneLayout) && timeline() != nullptr) timeline()->gotoFrameAndPlay(0, false);

    // Behind the layout: the layout's trays are meant to lie on the felt.
    background = engine::Sprite::create(felt, kBackgroundSize);
    if (background != nullptr) {
        background->setPosition(centreX, 360.0f);
        background->setScale(backgroundScale(engine::Director::getInstance()->getVisibleSize()));
        addChild(background, -1);
    }

    table = LayerCardTable::create();
    if (table == nullptr) return false;
    table->setScale(table->fitScale(kTableScale, kTableHalfWidth));
    table->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    table->setPosition(centreX, 360.0f);
    addChild(table, 1);
    hud = LayerGameUI::create(table);
    if (hud == nullptr) return false;
    addChild(hud, 2);
    table->attachHud(hud);
    guide = LayerGuide::create();
    if (guide == nullptr) return false;
    addChild(guide, 5);
    guide->cardTable = table;
    table->guide = guide;
    guide->warmUpCardTexts();
    return true;
}

}  // namespace peaks::cardgame
