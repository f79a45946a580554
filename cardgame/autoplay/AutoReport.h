#pragma once
#include <string>
#include <vector>

#include "cardgame/autoplay/AutoPlayer.h"

namespace peaks::cardgame::autoreport {

// The bands the difficulty curve is tuned by: the first levels, the middle ones, the long tail.
int bandOf(int level);

// One line per band the results reach: the first-try win rate, how many were won within maxTries
// and the mean tries of those, and the stuck tables.
std::vector<std::string> bandLines(const std::vector<AutoPlayResult>& results, int maxTries);

}  // namespace peaks::cardgame::autoreport
