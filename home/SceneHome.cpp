#include "home/SceneHome.h"

#include <string>

#include "cardgame/levelstart/LayerPlayLevel.h"
#include "core/LabelText.h"
#include "core/events/ActivitiesManager.h"
#include "core/PoolNodes.h"
#include "core/LevelProgress.h"
#include "core/SceneRouter.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::home {

SceneHome* SceneHome::instance = nullptr;

namespace {

constexpr PoolSlot kSlotPlayHolder = pool::under;
constexpr int kTagPlay = 0;

struct LevelTextPlace {
    float x, y, boxWidth, boxHeight;
};

// By number of digits; the x moves a little for a leading 1, which is narrower.
LevelTextPlace levelTextPlace(int digits, int level) {
    switch (digits) {
        case 1: return {58.25f - (level % 10 == 1 ? 4.0f : 0.0f), 75.7f, 40, 79};
        case 2: {
            float x = 61;
            if (level % 10 == 1) x -= 3;
            if (level >= 10 && level <= 19) x -= 3;
            return {x, 76, 74, 75};
        }
        case 3: return {58.94f, 75.42f, 89, 61};
        default: return {60.63f, 77.39f, 99, 51};
    }
}

}  // namespace

SceneHome* SceneHome::createScene() { return engine::createWithInit<SceneHome>(); }

bool SceneHome::init() {
    if (!SceneHomeBase::init()) return false;
    instance = this;
    currentLevel = peaks::currentLevel();
    ActivitiesManager::init();
    if (loadLayout(pool::home_scene_csb)) layout_.play(0, 0);

    playButton = onButton({pool::right_panel, kSlotPlayHolder, pool::play_button}, [this] {
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        showPlayLevelLayer();
    });
    if (playButton != nullptr) playButton->setTag(kTagPlay);
    levelLabel = textChild(playButton);
    return true;
}

SceneHome::~SceneHome() {
    if (instance == this) instance = nullptr;
}

void SceneHome::refreshLevelText() {
    if (levelLabel == nullptr) return;
    const std::string text = std::to_string(currentLevel);
    if (text.size() > 4) return;
    const LevelTextPlace place = levelTextPlace(static_cast<int>(text.size()), currentLevel);
    levelLabel->setPosition(place.x, place.y);
    setLabelText(levelLabel, text);
    fitTextToBox(levelLabel, place.boxWidth, place.boxHeight);
}

void SceneHome::showPlayLevelLayer() {
    const std::string name = getPoolString(pool::level_start_popup);
    if (getChildByName(name) != nullptr) return;
    auto* popup = cardgame::LayerPlayLevel::create();
    popup->isInLevel = false;
    addChild(popup, 0, name);
}

}  // namespace peaks::home
