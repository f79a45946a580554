/*
 * Parses through std::from_chars, which skips no leading spaces and ignores the locale; the
 * fallback overload only unwraps the optional one.
 */
#include "core/CheckedInt.h"

#include <charconv>

namespace peaks {

std::optional<long long> parseCheckedInt(std::string_view text, long long lo, long long hi) {
    if (text.empty()) return std::nullopt;
    long long v = 0;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, v);
    // stop != end refuses a number with a tail: "12a" reads 12 and still gives nullopt.
    if (ec != std::errc() || stop != end || v < lo || v > hi) return std::nullopt;
    return v;
}

long long parseCheckedInt(std::string_view text, long long lo, long long hi, long long fallback) {
    return parseCheckedInt(text, lo, hi).value_or(fallback);
}

}  // namespace peaks
