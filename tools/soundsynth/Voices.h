#pragma once
#include <vector>

#include "Recipes.h"

namespace soundsynth {

constexpr int kRate = 22050;

// The recipe's samples, mono, in -1..1; the same recipe always gives the same samples.
std::vector<float> render(const Recipe& r);

}  // namespace soundsynth
