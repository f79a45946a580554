#pragma once
#include <string>
#include <vector>

namespace peaks {

// The code points of a UTF-8 text; false (with `out` partly filled) on a malformed sequence.
bool decodeUtf8(const std::string& text, std::vector<char32_t>& out);

}  // namespace peaks
