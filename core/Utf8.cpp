/*
 * Decodes UTF-8 strictly, one sequence at a time: the lead byte sets the length, and each
 * following byte adds six bits.
 */
#include "core/Utf8.h"

namespace peaks {

size_t utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

bool decodeUtf8(const std::string& text, std::vector<char32_t>& out) {
    static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        static constexpr unsigned char kLeadBits[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
        const size_t len = utf8SequenceLength(lead);
        if (len == 0) return false;
        // E2 82 AC builds up as 2, then 0x82, then 0x20AC.
        char32_t cp = lead & kLeadBits[len];
        if (i + len > text.size()) return false;
        for (size_t k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        // Refuses a value that a shorter sequence could hold, such as C0 80 for 0, as well as
        // surrogates and values past the Unicode range.
        if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        out.push_back(cp);
        i += len;
    }
    return true;
}

}  // namespace peaks
