#pragma once

namespace peaks {

inline constexpr int kLevelCount = 4600;

// The player's current level, which many screens read: "card_level" clamped to 1..4600.
int currentLevel();
// Stores the value as given.
void setCurrentLevel(int level);
// True from level 8 on.
bool isAfterLevel7();

}  // namespace peaks
