#include "cardgame/layers/LayerLose.h"

#include <cstdio>
#include <string>

#include "cardgame/LevelData.h"
#include "cardgame/layers/ItemStarProgress.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/GameClock.h"
#include "core/JniBridge.h"
#include "core/KeyValue.h"
#include "core/Sound.h"
#include "engine/base/NotificationCenter.h"

namespace {

void sendLevelEvent(const char* name, int level, int figure) {
    char value[32];
    std::snprintf(value, sizeof value, "%03d@%d", level, figure);
    logEvent(name + std::to_string(level / 50), value);
}

}  // namespace

bool LayerLose::init() {
    if (!Layer::init()) return false;
    refreshView();
    const int level = LevelData::level();
    if (level < 500) {
        sendLevelEvent("lose_left_cards", level, ItemStarProgress::tableLeft);
        sendLevelEvent("lose_score", level, ItemStarProgress::score / 1000);
        sendLevelEvent("lose_play_times", level, getIntValue("level_play_times", 0));
        sendLevelEvent("lose_play_how_long", level, (getNowSecs() - LayerCardTable::startTime) / 600);
    }
    setIntValue("level_play_times", 0);
    ItemStarProgress::starsCount = 0;
    return true;
}

void LayerLose::refreshView() { playEffect("browser_accessiblequickly_dri_less"); }

void LayerLose::quitLevel() {
    if (left) return;
    left = true;
    playEffect("itemtaped");
    sendPlatformMessage(3);
    engine::NotificationCenter::getInstance()->postNotification("go_to_level");
}

void LayerLose::retryLevel() {
    if (left) return;
    left = true;
    playEffect("itemtaped");
    sendPlatformMessage(3);
    engine::NotificationCenter::getInstance()->postNotification("restart_game");
    removeFromParent();
}
