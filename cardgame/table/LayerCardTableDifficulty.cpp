// The tries counter of a level, which raises the help its unnumbered cards get.
#include <cstdio>
#include <string>

#include "cardgame/table/LayerCardTable.h"
#include "core/JniBridge.h"
#include "core/KeyValue.h"
#include "names/KeyNames.h"

namespace peaks::cardgame {

void LayerCardTable::countLevelPlay() {
    TableDifficulty& difficulty = model_.difficulty;
    difficulty.playTimes = addIntValue(keys::level_play_times, 1, 0);
    const int level = model_.currentLevel;
    if (level <= 499) {
        char value[32];
        std::snprintf(value, sizeof value, "%03d@%d", level, difficulty.playTimes);
        logEvent("enter_play_times" + std::to_string(level / 50), value);
    }
    difficulty.computeHelpPercent(level);
}

}  // namespace peaks::cardgame
