#include "core/LabelText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/GameState.h"
#include "core/Language.h"
#include "core/LanguageIndex.h"
#include "core/LanguageRedraw.h"
#include "core/Utf8.h"
#include "engine/label/FontCache.h"
#include "engine/label/NumberGrouping.h"
#include "engine/label/TextBreaks.h"
#include "engine/label/TextRuns.h"
#include "engine/layout/ComExtensionData.h"
#include "engine/ui/Text.h"

namespace peaks {

namespace {

bool writtenWithoutSpaces(int language) {
    switch (language) {
        case 4: case 5: case 7: case 8: case 9: case 11: case 15: case 16: case 18: case 28:
            return true;
        default:
            return false;
    }
}

// Marks drawn on the character before them (vowel and tone signs of Thai, Lao, Khmer, Burmese
// and Tibetan, accents, voicing marks, variation selectors): a line must not start with one.
bool isCombiningMark(char32_t c) {
    static constexpr char32_t kRanges[][2] = {
        {0x0300, 0x036F}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x0EB1, 0x0EB1},
        {0x0EB4, 0x0EBC}, {0x0EC8, 0x0ECE}, {0x0F18, 0x0F19}, {0x0F35, 0x0F35}, {0x0F37, 0x0F37},
        {0x0F39, 0x0F39}, {0x0F3E, 0x0F3F}, {0x0F71, 0x0F84}, {0x0F86, 0x0F87}, {0x0F8D, 0x0FBC},
        {0x0FC6, 0x0FC6}, {0x102B, 0x103E}, {0x1056, 0x1059}, {0x105E, 0x1060}, {0x1062, 0x1064},
        {0x1067, 0x106D}, {0x1071, 0x1074}, {0x1082, 0x108D}, {0x108F, 0x108F}, {0x109A, 0x109D},
        {0x17B4, 0x17D3}, {0x17DD, 0x17DD}, {0x200C, 0x200D}, {0x3099, 0x309A}, {0xFE00, 0xFE0F},
    };
    for (const auto& r : kRanges)
        if (c >= r[0] && c <= r[1]) return true;
    return false;
}

// Characters that bind the next one: Khmer's and Burmese's stacking signs, the zero-width joiner,
// and the Thai and Lao vowels written before the consonant they follow in speech.
bool isJoiner(char32_t c) {
    return c == 0x17D2 || c == 0x1039 || c == 0x200D || (c >= 0x0E40 && c <= 0x0E44) || (c >= 0x0EC0 && c <= 0x0EC4);
}

// Room kept for breaking texts into lines, so a label set again builds no lists: where each
// unit of the text starts, its code points, and the broken text.
struct LineBreakRoom {
    std::vector<size_t> starts;
    std::vector<char32_t> codePoints;
    std::vector<size_t> breaks;
    std::vector<size_t> cuts;
    std::string out;
    engine::MeasureRoom measure;
};

// Where each character of UTF-8 text starts, a character taking the marks that belong to it;
// false when the text is not valid UTF-8.
bool splitCharacters(const std::string& text, LineBreakRoom& room) {
    room.codePoints.clear();
    if (!decodeUtf8(text, room.codePoints)) return false;
    size_t at = 0;
    bool bindNext = false;
    for (char32_t c : room.codePoints) {
        const size_t len = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (room.starts.empty() || !(bindNext || isCombiningMark(c))) room.starts.push_back(at);
        bindNext = isJoiner(c);
        at += len;
    }
    return true;
}

// Where each word starts: a word is a run of non-space bytes with the spaces after it; leading
// spaces form a word.
void splitWords(const std::string& text, std::vector<size_t>& starts) {
    size_t i = 0;
    while (i < text.size()) {
        starts.push_back(i);
        while (i < text.size() && text[i] != ' ') ++i;
        while (i < text.size() && text[i] == ' ') ++i;
    }
}

// Copies the text into room.out with a LF before each offset of room.cuts.
void appendLines(const std::string& text, LineBreakRoom& room) {
    size_t from = 0;
    for (size_t cut : room.cuts) {
        room.out.append(text, from, cut - from);
        room.out += '\n';
        from = cut;
    }
    room.out.append(text, from, std::string::npos);
}

// The first `extra` lines take base + 1 units, the others base units: where each line ends,
// counted in units.
int unitsBefore(int line, int count, int n) { return line * (count / n) + std::min(line, count % n); }

// A text without spaces between words: lines end only where the language's line-break rules
// allow, each as near as can be to where an equal share of its characters would end it. A text
// with fewer such places than lines is cut between characters, each kept with its marks.
void breakByRules(const std::string& text, int n, int language, LineBreakRoom& room) {
    if (!splitCharacters(text, room)) return;
    engine::lineBreakOffsets(text, kLanguageCodes[static_cast<size_t>(language)], room.breaks);
    if (static_cast<int>(room.breaks.size()) + 1 < n) {
        room.breaks.assign(room.starts.begin() + (room.starts.empty() ? 0 : 1), room.starts.end());
        n = std::min(n, static_cast<int>(room.starts.size()));
    }
    const int count = static_cast<int>(room.starts.size());
    size_t taken = 0;
    for (int line = 1; line < n; ++line) {
        const auto target = static_cast<size_t>(unitsBefore(line, count, n));
        const size_t leftForLater = static_cast<size_t>(n - 1 - line);
        size_t best = taken, bestDistance = SIZE_MAX;
        for (size_t b = taken; b + leftForLater < room.breaks.size(); ++b) {
            const auto chars = static_cast<size_t>(
                std::lower_bound(room.starts.begin(), room.starts.end(), room.breaks[b]) - room.starts.begin());
            const size_t distance = chars > target ? chars - target : target - chars;
            if (distance >= bestDistance) break;
            best = b;
            bestDistance = distance;
        }
        room.cuts.push_back(room.breaks[best]);
        taken = best + 1;
    }
    appendLines(text, room);
}

// Into room.out; the units lie one after another, so each line is one piece of the text.
void breakLinesInto(const std::string& text, int lines, int language, LineBreakRoom& room) {
    room.out.clear();
    room.starts.clear();
    room.cuts.clear();
    const int n = std::max(lines, 1);
    if (writtenWithoutSpaces(language)) {
        breakByRules(text, n, language, room);
        return;
    }
    splitWords(text, room.starts);
    const int count = static_cast<int>(room.starts.size());
    for (int line = 1; line < n && unitsBefore(line, count, n) < count; ++line)
        room.cuts.push_back(room.starts[static_cast<size_t>(unitsBefore(line, count, n))]);
    appendLines(text, room);
}

LineBreakRoom& lineBreakRoom() { return gameState<LineBreakRoom>(); }

}  // namespace

bool isWesternText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 32 && b <= 126;
    });
}

bool usesSpaces() { return usesSpaces(getLanguage()); }

bool usesSpaces(int language) { return !writtenWithoutSpaces(language); }

const std::string& getLanguageFontFile(const std::string& text) { return getLanguageFontFile(text, getLanguage()); }

const std::string& getLanguageFontFile(const std::string& text, int language) {
    // A fixed table of names, one per language: it never needs to follow a language change.
    static const std::string western = kWesternFontFile;
    static const std::array<std::string, kLangColumns> own = [] {
        std::array<std::string, kLangColumns> names;
        for (int k = 0; k < kLangColumns; ++k)
            names[static_cast<size_t>(k)] = writtenWithoutSpaces(k) || k == 29
                                                 ? "revoke/add_in" + std::to_string(k) + ".ttf"
                                                 : western;
        return names;
    }();
    if (isWesternText(text) || language < 0 || language >= kLangColumns) return western;
    return own[static_cast<size_t>(language)];
}

bool parseLabelBox(const std::string& property, float& width, float& height) {
    if (property.size() < 3) return false;
    const size_t star = property.find('*');
    if (star == std::string::npos) return false;
    // Each number ends at the next '*' (or the end), where atoi stops.
    width = static_cast<float>(std::atoi(property.c_str()));
    height = static_cast<float>(std::atoi(property.c_str() + star + 1));
    return true;
}

float fitLabelScale(float w, float h, float boxW, float boxH, int language, bool heightAllowance) {
    float byHeight = boxH / h;
    if (heightAllowance && language == 29) byHeight *= 1.3f;
    const float scale = std::min(boxW / w, byHeight);
    return std::min(scale, language == 29 ? 1.3f : 1.05f);
}

std::string breakLines(const std::string& text, int lines) { return breakLines(text, lines, getLanguage()); }

std::string breakLines(const std::string& text, int lines, int language) {
    LineBreakRoom& room = lineBreakRoom();
    breakLinesInto(text, lines, language, room);
    return room.out;
}

std::string formatThousands(int number) { return formatThousands(std::to_string(number)); }

std::string formatThousands(const std::string& digits) { return formatThousands(digits, getLanguage()); }

std::string formatThousands(const std::string& digits, int language) {
    // Read from the locale data once per language.
    static std::array<engine::NumberGrouping, kLangColumns> groupings;
    static std::array<bool, kLangColumns> known{};
    const auto column = static_cast<size_t>(language >= 0 && language < kLangColumns ? language : 0);
    if (!known[column]) {
        groupings[column] = engine::numberGroupingFor(kLanguageCodes[column]);
        known[column] = true;
    }
    const engine::NumberGrouping& g = groupings[column];
    const bool negative = !digits.empty() && digits[0] == '-';
    const size_t first = negative ? 1 : 0;
    const size_t count = digits.size() - first;
    std::string out(digits, 0, first);
    // Separators stand after the leading group and between the groups before the units' one.
    const bool grouped = count >= static_cast<size_t>(g.primary + g.minimumLeading);
    for (size_t i = 0; i < count; ++i) {
        out += digits[first + i];
        const size_t left = count - 1 - i;
        const bool boundary = left == static_cast<size_t>(g.primary) ||
                              (left > static_cast<size_t>(g.primary) &&
                               (left - static_cast<size_t>(g.primary)) % static_cast<size_t>(g.secondary) == 0);
        if (grouped && left > 0 && boundary) out += g.separator;
    }
    return out;
}

namespace {

// Scales the label so its measured text fits the box; an unmeasurable text keeps its scale.
void fitToBox(engine::ui::Text* label, float boxW, float boxH, bool heightAllowance) {
    const engine::Size size = label->getAutoRenderSize();
    const float scale = fitLabelScale(size.width, size.height, boxW, boxH, getLanguage(), heightAllowance);
    if (std::isfinite(scale) && scale > 0) label->setScale(scale);
}

bool layoutBox(engine::ui::Text* label, float& boxW, float& boxH) {
    // Read in place, by a name made once: nothing is copied for every text set.
    static const std::string component = engine::ComExtensionData::COMPONENT_NAME;
    const auto* data = dynamic_cast<const engine::ComExtensionData*>(label->getComponent(component));
    return data != nullptr && parseLabelBox(data->getCustomProperty(), boxW, boxH);
}

void fitToLayoutBox(engine::ui::Text* label) {
    float boxW = 0, boxH = 0;
    // Only a single line gets Hindi's room above and below: between lines the height is drawn.
    if (layoutBox(label, boxW, boxH)) fitToBox(label, boxW, boxH, label->getStringNumLines() <= 1);
}

}  // namespace

void useLanguageFontsAsFallback() {
    // The current language's font first, so a character its cut font lacks keeps the language's
    // forms where another font has it too (a kanji in Japanese); then the Chinese fonts, where a
    // Han character missing from a cut font is most likely found. A text that is not western
    // gets the language's own font.
    static int orderedFor = -1;
    const int language = getLanguage();
    engine::FontCache* fonts = engine::FontCache::getInstance();
    if (fonts->hasFallbackFonts() && orderedFor == language) return;
    std::vector<std::string> files;
    for (int k : {language, 7, 8, 4, 5, 9, 11, 15, 16, 18, 29}) {
        const std::string& file = getLanguageFontFile("\n", k);
        if (file != kWesternFontFile && std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
    }
    fonts->setFallbackFonts(std::move(files));
    orderedFor = language;
}

void setLanguageFont(engine::ui::Text* label) {
    if (!label) return;
    useLanguageFontsAsFallback();
    const int language = getLanguage();
    label->setLineBreakLocale(std::string(kLanguageCodes[static_cast<size_t>(language)]));
    label->setFontName(getLanguageFontFile(label->getString(), language));
}

namespace {

void applyText(engine::ui::Text* label, const std::string& text) {
    if (!label) return;
    // The same text again lays nothing out anew.
    if (label->getString() != text) label->setString(text);
    setLanguageFont(label);
    fitToLayoutBox(label);
}

void applyText(engine::ui::Text* label, const std::string& text, int lines) {
    LineBreakRoom& room = lineBreakRoom();
    const int language = getLanguage();
    float boxW = 0, boxH = 0;
    if (label == nullptr || lines <= 1 || !layoutBox(label, boxW, boxH)) {
        breakLinesInto(text, lines, language, room);
        applyText(label, room.out);
        return;
    }
    // A text breaks only where it must: the fewest lines, from one, that fit the box without
    // shrinking; when none does, the count that shrinks it least. Each is measured as the label
    // would lay it out, so only the one chosen is set.
    int best = lines;
    float bestScale = -1;
    for (int k = 1; k <= lines; ++k) {
        breakLinesInto(text, k, language, room);
        const engine::TextExtent size = engine::measureText(getLanguageFontFile(room.out, language),
                                                            label->getFontSize(), room.out, room.measure);
        const float scale = fitLabelScale(static_cast<float>(size.width), static_cast<float>(size.height), boxW, boxH,
                                          language, room.out.find('\n') == std::string::npos);
        if (scale >= 1) {
            best = k;
            break;
        }
        if (scale > bestScale) {
            bestScale = scale;
            best = k;
        }
    }
    breakLinesInto(text, best, language, room);
    applyText(label, room.out);
}

}  // namespace

void setLabelText(engine::ui::Text* label, const std::string& text) {
    forgetTextId(label);
    applyText(label, text);
}

void setLabelText(engine::ui::Text* label, const std::string& text, int lines) {
    forgetTextId(label);
    applyText(label, text, lines);
}

void setLabelText(engine::ui::Text* label, int textId) {
    if (!label) return;
    const std::string& text = getStringById(textId);
    label->setString(text);
    setLanguageFont(label);
    label->setString(text);
    fitToLayoutBox(label);
    rememberTextId(label, textId, 1, 0, 0);
}

void setLabelText(engine::ui::Text* label, int textId, int lines) {
    applyText(label, getStringById(textId), lines);
    rememberTextId(label, textId, lines, 0, 0);
}

void setLabelText(engine::ui::Text* label, int textId, float boxWidth, float boxHeight) {
    if (!label) return;
    setLabelText(label, textId);
    fitTextToBox(label, boxWidth, boxHeight);
    rememberTextId(label, textId, 1, boxWidth, boxHeight);
}

void fitTextToBox(engine::ui::Text* label, float boxWidth, float boxHeight) {
    if (!label) return;
    setLanguageFont(label);
    fitToBox(label, boxWidth, boxHeight, false);
}

}  // namespace peaks
