#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// A piece of a line drawn in one font: the label's own font where it holds the characters, a
// fallback font (FontCache::setFallbackFonts) for those it lacks. Marks stay with the letter
// they sit on, so a shaped cluster is never split between fonts.
struct TextRun {
    TTF_Font* font = nullptr;
    size_t begin = 0;
    size_t end = 0;
};

// The runs of one line of valid UTF-8 into `out` (emptied first; none for an empty line).
// A character no font holds stays in the label's font, which draws its missing-glyph box.
void splitRuns(TTF_Font* font, int pixelSize, std::string_view line, std::vector<TextRun>& out);

// The width of a line drawn in runs, in pixels. `room` is reused between calls.
int lineWidth(TTF_Font* font, int pixelSize, const std::string& line, std::vector<TextRun>& room);

// The size a Label gives a text without a wrap width: its widest line (characters the font
// lacks measured in their fallback font) by its lines ("\n"-split) times the line height.
// The room is reused, so measuring the same texts again costs no memory.
struct TextExtent {
    int width = 0;
    int height = 0;
};
struct MeasureRoom {
    std::string line;
    std::vector<TextRun> runs;
};
TextExtent measureText(TTF_Font* font, int pixelSize, std::string_view text, MeasureRoom& room);
// By font file and size as a Label rounds it; zero when no font opens.
TextExtent measureText(const std::string& fontFile, float fontSize, std::string_view text, MeasureRoom& room);
// The pixel size a Label draws a font size at.
int labelPixelSize(float fontSize);

}  // namespace engine
