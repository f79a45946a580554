#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace peaks {

// The bytes of the sequence a lead byte starts, 1 to 4; 0 for a byte no sequence starts with.
size_t utf8SequenceLength(unsigned char lead);

// The code points of a UTF-8 text; false (with `out` partly filled) on a malformed sequence.
bool decodeUtf8(const std::string& text, std::vector<char32_t>& out);

}  // namespace peaks
