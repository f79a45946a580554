#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where a text may be broken into lines, by ICU's line-break rules (dictionaries for Thai, Lao,
// Khmer and Burmese; Japanese and Chinese by the strict rules, so no line starts with a closing
// mark or a small kana; Korean keeps its words whole, as it is written with spaces).
// The locale is a language code as the translations name them ("ja", "zh_Hant", "" for none).

// The text as valid UTF-8: a broken or overlong sequence, a surrogate or a code point beyond
// U+10FFFF becomes U+FFFD, so no later step has to guard against it.
std::string validUtf8(std::string_view text);
bool isValidUtf8(std::string_view text);

// Byte offsets, ascending, where a new line may start: each lies strictly inside the text, and
// the end of the text is not listed. A text that is not valid UTF-8 has none.
std::vector<size_t> lineBreakOffsets(std::string_view text, std::string_view locale);
// The same into `out`, whose room is kept between calls.
void lineBreakOffsets(std::string_view text, std::string_view locale, std::vector<size_t>& out);

// Byte offsets, ascending, between the characters a reader sees (a letter with its marks, a
// Khmer or Burmese stack): the places a word too long for its line may be cut. Strictly inside.
std::vector<size_t> characterOffsets(std::string_view text);

// The ISO 15924 tag ("Deva", "Thai", "Latn") of the text's first letter, which the shaper needs
// to order and place marks; "Zyyy" (common) for a text of digits, spaces and signs only.
const char* shapingScript(std::string_view text);

}  // namespace engine
