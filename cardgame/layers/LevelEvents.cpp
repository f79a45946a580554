#include "cardgame/layers/LevelEvents.h"

#include <cstdio>
#include <string>

#include "core/JniBridge.h"

namespace peaks::cardgame {

void sendLevelEvent(const char* name, int level, int figure) {
    char value[32];
    std::snprintf(value, sizeof value, "%03d@%d", level, figure);
    logEvent(name + std::to_string(level / 50), value);
}

}  // namespace peaks::cardgame
