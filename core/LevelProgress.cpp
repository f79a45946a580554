#include "core/LevelProgress.h"

#include <algorithm>

#include "core/KeyValue.h"

namespace peaks {

int currentLevel() { return std::clamp(getIntValue("card_level", 1), 1, kLevelCount); }

void setCurrentLevel(int level) { setIntValue("card_level", level); }

bool isAfterLevel7() { return currentLevel() >= 8; }

}  // namespace peaks
