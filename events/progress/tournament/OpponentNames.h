#pragma once
#include <string>
#include <vector>

namespace peaks::progress {

// Distinct given names for generated opponents, drawn from the run's random source. Written in
// Latin letters, which every language's labels draw with the western font.
std::vector<std::string> pickOpponentNames(int count);

}  // namespace peaks::progress
