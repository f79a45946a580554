#pragma once
#include <optional>
#include <string_view>

namespace peaks {

// A stored number read with a range check: the value of `text` when it is a whole decimal number
// (an optional '-' and digits, nothing else) within [lo, hi]; nullopt otherwise, overflow included.
std::optional<long long> parseCheckedInt(std::string_view text, long long lo, long long hi);

// The same, for a number that has a default: out-of-range or non-numeric text gives `fallback`.
long long parseCheckedInt(std::string_view text, long long lo, long long hi, long long fallback);

}  // namespace peaks
