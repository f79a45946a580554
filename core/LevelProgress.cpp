/*
 * Keeps the player's level as one stored integer, 1 when absent, bounded on reading rather than on
 * writing.
 */
#include "core/LevelProgress.h"

#include <algorithm>

#include "core/KeyValue.h"
#include "names/KeyNames.h"

namespace peaks {

int currentLevel() { return std::clamp(getIntValue(keys::card_level, 1), 1, kLevelCount); }

void setCurrentLevel(int level) { setIntValue(keys::card_level, level); }

bool isAfterLevel7() { return currentLevel() >= 8; }

}  // namespace peaks
