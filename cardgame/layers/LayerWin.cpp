#include "cardgame/layers/LayerWin.h"

#include <cstdio>
#include <string>

#include "cardgame/LevelData.h"
#include "core/ItemCoinsCount.h"
#include "cardgame/layers/ItemStarProgress.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/GameClock.h"
#include "core/JniBridge.h"
#include "core/KeyValue.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "engine/base/NotificationCenter.h"

int LayerWin::lastWinTime = 0;
int LayerWin::winContinueCount = 0;

namespace {

void sendLevelEvent(const char* name, int level, int figure) {
    char value[32];
    std::snprintf(value, sizeof value, "%03d@%d", level, figure);
    logEvent(name + std::to_string(level / 50), value);
}

}  // namespace

std::string LayerWin::nodeName() { return getPoolString(1469); }

bool LayerWin::init() {
    if (!Layer::init()) return false;
    ItemStarProgress::updateStars();
    lastWinTime = getIntValue("last_win_time", 0);
    setIntValue("last_win_time", getNowSecs());
    return true;
}

int LayerWin::levelCoins(int level, int coinBonus) {
    int coins = (level / 95) * 10 + 100;
    if (coinBonus > 0) coins = static_cast<int>(static_cast<float>(coins) * (1.0f + static_cast<float>(coinBonus) / 100.0f));
    return coins;
}

int LayerWin::getSecondsSinceLastWin() { return lastWinTime < 1 ? 0 : getNowSecs() - lastWinTime; }

void LayerWin::refreshView() {
    const int level = LevelData::level();
    const int stars = ItemStarProgress::getStarsCount();
    paidCoins = levelCoins(level, 0);
    if (level <= 499) {
        sendLevelEvent("win_left_blcards", level, ItemStarProgress::leftCardsCount);
        sendLevelEvent("win_stars", level, stars);
        sendLevelEvent("win_score", level, ItemStarProgress::score / 1000);
        sendLevelEvent("win_play_times", level, getIntValue("level_play_times", 0));
        sendLevelEvent("win_play_how_long", level, (getNowSecs() - LayerCardTable::startTime) / 600);
    }
    setIntValue("level_play_times", 0);
    if (level <= 19) {
        const int group = getIntValue("a_test_bg", 0);
        if (group == 2) logEvent("a_test_bg", std::to_string(level) + "@2r");
        else if (group == 1) logEvent("a_test_bg", std::to_string(level) + "@1r");
    }
    ItemCoinsCount::addCount(paidCoins);
    playEffect("browser_accessiblequickly_bas_tall");
}

void LayerWin::continueToNextLevel() {
    if (continued) return;
    continued = true;
    playEffect("browser_accessiblequickly_rva_minkowski");
    const int next = LevelData::level() + 1;
    LevelData::setLevel(next);
    if (next > 49 || winContinueCount % 2 == 0) sendPlatformMessage(3);
    winContinueCount += 1;
    engine::NotificationCenter::getInstance()->postNotification("go_to_level");
}
