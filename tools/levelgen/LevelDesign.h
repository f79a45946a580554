#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Layouts.h"

namespace levelgen {

// The JSON text of one level (not yet scrambled). The same level, seed and catalog give the same text.
std::string designLevel(int level, std::uint64_t seed, const std::vector<Layout>& catalog);

}  // namespace levelgen
