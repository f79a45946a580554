#include "cardgame/layers/LevelEvents.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/GameClock.h"
#include "core/JniBridge.h"

namespace peaks::cardgame {

void sendLevelEvent(const char* name, int level, int figure) {
    char value[32];
    std::snprintf(value, sizeof value, "%03d@%d", level, figure);
    logEvent(name + std::to_string(level / 50), value);
}

int secondsPlayedSince(int start) {
    // The clock is 32 bits and wraps; the difference is taken the same way.
    const auto played = static_cast<int32_t>(static_cast<uint32_t>(getNowSecs()) - static_cast<uint32_t>(start));
    return std::max(0, played);
}

}  // namespace peaks::cardgame
