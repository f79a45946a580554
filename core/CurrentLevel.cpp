/*
 * Clamps the stored "card_level" anew on every call, caching nothing.
 */
#include "core/CurrentLevel.h"

#include <algorithm>

#include "core/KeyValue.h"

int currentLevel() { return std::clamp(getIntValue("card_level", 1), 1, 4600); }
