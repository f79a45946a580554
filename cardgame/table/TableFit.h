#pragma once
#include <vector>

#include "cardgame/CardData.h"

namespace peaks::cardgame::tablefit {

// How far a level's cards are spread sideways so that no two cards lying side by side, neither
// on the other, hide a corner index of each other; 1 when none do. `desks` holds each desk's cards.
float spreadFor(const std::vector<std::vector<CardData>>& desks);

// The table's scale that keeps the spread cards on a screen of `halfWidth` either side of the
// table's centre: `base`, or less for a level spread wider than that.
float scaleFor(const std::vector<std::vector<CardData>>& desks, float spread, float base, float halfWidth);

}  // namespace peaks::cardgame::tablefit
