#pragma once

// The player's current card level, 1..4600.
int currentLevel();
