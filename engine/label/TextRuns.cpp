/*
 * Measures text that may need more than one font. measureText repairs the encoding, cuts the text
 * at newlines and hands each line to lineWidth, which sums the widths of the runs splitRuns finds.
 * splitRuns asks FontCache for a fallback where the label's font lacks a character. The caller's
 * buffers are overwritten for each line, so they hold nothing to rely on afterwards.
 */
#include "engine/label/TextRuns.h"

#include <SDL_ttf.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/FloatCast.h"
#include "engine/label/FontCache.h"
#include "engine/label/TextBreaks.h"

namespace engine {

namespace {

// Marks, joiners and variation selectors are drawn with the letter before them.
bool joinsPrevious(UChar32 c) {
    // U+200C and U+200D are format characters, not marks, so the category test below would miss
    // them.
    if (c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F)) return true;
    return (U_GET_GC_MASK(c) & (U_GC_MN_MASK | U_GC_MC_MASK | U_GC_ME_MASK)) != 0;
}

}  // namespace

void splitRuns(TTF_Font* font, int pixelSize, std::string_view line, std::vector<TextRun>& out) {
    out.clear();
    const auto* s = reinterpret_cast<const uint8_t*>(line.data());
    const auto length = static_cast<int32_t>(std::min<size_t>(line.size(), INT32_MAX));
    FontCache* fonts = FontCache::getInstance();
    for (int32_t i = 0; i < length;) {
        const int32_t from = i;
        UChar32 c = 0;
        U8_NEXT(s, i, length, c);
        TTF_Font* use = font;
        // Broken bytes also stay with the run before them. At the start of a line there is no such
        // run, and they fall to the label's font.
        if (!out.empty() && (c < 0 || joinsPrevious(c))) {
            use = out.back().font;
        } else if (c >= 0x20 && !FontCache::holdsGlyph(font, static_cast<char32_t>(c))) {
            if (TTF_Font* other = fonts->fallbackFor(static_cast<char32_t>(c), pixelSize)) use = other;
        }
        // Runs touch and cover the whole line: if only the third letter of "abXc" needs a
        // fallback, the runs are 0-2, 2-3 and 3-4.
        if (!out.empty() && out.back().font == use)
            out.back().end = static_cast<size_t>(i);
        else
            out.push_back({use, static_cast<size_t>(from), static_cast<size_t>(i)});
    }
}

int lineWidth(TTF_Font* font, int pixelSize, const std::string& line, std::vector<TextRun>& room) {
    splitRuns(font, pixelSize, line, room);
    FontCache* fonts = FontCache::getInstance();
    // The usual line in one font is measured without copying a substring; an empty line has no
    // runs and ends with width 0.
    if (room.size() == 1) return fonts->textWidth(room[0].font, line);
    int width = 0;
    for (const TextRun& run : room) width += fonts->textWidth(run.font, line.substr(run.begin, run.end - run.begin));
    return width;
}

TextExtent measureText(TTF_Font* font, int pixelSize, std::string_view text, MeasureRoom& room) {
    TextExtent extent;
    if (font == nullptr || text.empty()) return extent;
    // Broken bytes are measured as the U+FFFD a Label draws for them.
    const std::string repaired = isValidUtf8(text) ? std::string() : validUtf8(text);
    // Repairing a text that is not empty never yields an empty one, so an empty `repaired` means
    // the original was valid.
    const std::string_view valid = repaired.empty() ? text : std::string_view(repaired);
    int lines = 0;
    size_t start = 0;
    while (true) {
        // A missing newline is turned into the end of the text. After a trailing newline one more
        // empty line is counted, so "a\n" is two lines high.
        const size_t nl = std::min(valid.find('\n', start), valid.size());
        room.line.assign(valid.substr(start, nl - start));
        if (!room.line.empty() && room.line.back() == '\r') room.line.pop_back();
        extent.width = std::max(extent.width, lineWidth(font, pixelSize, room.line, room.runs));
        ++lines;
        if (nl == valid.size()) break;
        start = nl + 1;
    }
    extent.height = lines * TTF_FontLineSkip(font);
    return extent;
}

TextExtent measureText(const std::string& fontFile, float fontSize, std::string_view text, MeasureRoom& room) {
    const int px = labelPixelSize(fontSize);
    // The rounded size opens the font and also picks the fallbacks, so both match.
    return measureText(FontCache::getInstance()->getFont(fontFile, px), px, text, room);
}

int labelPixelSize(float fontSize) { return clampToInt(std::round(fontSize), 1, 4096); }

}  // namespace engine
