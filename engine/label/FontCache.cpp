/*
 * Opens fonts through SDL_ttf and answers questions about them: text widths, glyph coverage,
 * rendered text and fallbacks. A file name goes through resolve to a full path and through open to
 * a font, kept per path and pixel size until the cache is destroyed. Measuring and drawing first
 * count the glyphs used and set the script for shaping, then call SDL_ttf. Widths are remembered
 * in two stores, a fixed table for short texts and a map for longer ones.
 */
#include "engine/label/FontCache.h"

#include <SDL_ttf.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "engine/base/Engine.h"
#include "engine/label/TextBreaks.h"
#include "engine/label/TextPictures.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
FontCache* s_fonts = nullptr;
}

FontCache* FontCache::getInstance() {
    return engineInstance(s_fonts, [] { return new FontCache(); }, &FontCache::destroyInstance);
}

void FontCache::destroyInstance() {
    delete s_fonts;
    s_fonts = nullptr;
}

FontCache::FontCache() : glyphsUsed_(size_t{1} << 14, 0) {
    // TTF_Init counts its callers; every cache takes one count and gives it back.
    ttfReady_ = TTF_Init() == 0;
}

// Fonts must be closed before TTF_Quit. The file bytes they read from are members and so outlive
// this body. Entries for failed opens are null and skipped.
FontCache::~FontCache() {
    if (!ttfReady_) return;
    for (auto& [path, sizes] : fonts_)
        for (auto& [size, font] : sizes)
            if (font) TTF_CloseFont(font);
    TTF_Quit();
}

// Returns null for an empty path, a library that did not start or a file that does not load. The
// font stays owned by the cache, so callers must not close it.
TTF_Font* FontCache::open(const std::string& fullPath, int pixelSize) {
    if (fullPath.empty() || !ttfReady_) return nullptr;
    auto file = fonts_.find(fullPath);
    if (file == fonts_.end()) file = fonts_.emplace(fullPath, std::map<int, TTF_Font*>()).first;
    auto it = file->second.find(pixelSize);
    if (it != file->second.end()) return it->second;
    // Every size of a file reads the one copy of it in memory: a glyph's first load then reads
    // no file (a seek and a read for each of its tables).
    auto bytes = bytes_.find(fullPath);
    if (bytes == bytes_.end())
        bytes = bytes_.emplace(fullPath, FileUtils::getInstance()->getDataFromFile(fullPath)).first;
    TTF_Font* font = nullptr;
    if (!bytes->second.empty()) {
        SDL_RWops* source = SDL_RWFromConstMem(bytes->second.data(), static_cast<int>(bytes->second.size()));
        // The 1 lets SDL_ttf close the source together with the font. That does not free the
        // bytes, which have to stay in bytes_ as long as the font is open.
        if (source != nullptr) font = TTF_OpenFontRW(source, 1, pixelSize);
    }
    // Failures are remembered too, so a broken file is not reread on every measure.
    file->second.emplace(pixelSize, font);
    if (font != nullptr) {
        ++loads_.faces;
        // Numbers count up from 0 in the order of opening. A failed open gets none.
        faceNumbers_.emplace(font, static_cast<unsigned>(faceNumbers_.size()));
    }
    return font;
}

// Counts each combination of face, code point and use once, in a hash set with linear probing.
// Malformed UTF-8 counts as U+FFFD.
void FontCache::countGlyphs(const TTF_Font* font, std::string_view text, bool drawn) {
    const auto face = faceNumbers_.find(font);
    if (face == faceNumbers_.end()) return;
    const auto length = static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX));
    for (int32_t at = 0; at < length;) {
        UChar32 c = 0;
        U8_NEXT(text.data(), at, length, c);
        // The use takes the low bit and code points the 21 above it; the face's number sits above
        // them, and 0 marks a free slot.
        const auto point = static_cast<unsigned long long>(c < 0 ? 0xFFFD : c);
        // For face 0 and the letter A (65), measuring gives 130 + 1 = 131 and drawing 131 + 1 =
        // 132. The added 1 keeps face 0 with code point 0 from producing the key 0.
        const unsigned long long key = ((static_cast<unsigned long long>(face->second) << 22) | (point << 1) | drawn) + 1;
        // Works as a modulo only while the table's size is a power of two.
        const size_t mask = glyphsUsed_.size() - 1;
        size_t slot = static_cast<size_t>((key * 0x9E3779B97F4A7C15ULL) >> 40) & mask;
        while (glyphsUsed_[slot] != 0 && glyphsUsed_[slot] != key) slot = (slot + 1) & mask;
        // Stops adding at three quarters full, 12288 of 16384 slots, so the probing above finds a
        // free slot and ends. Further new glyphs go uncounted.
        if (glyphsUsed_[slot] == key || glyphsKept_ >= glyphsUsed_.size() / 4 * 3) continue;
        glyphsUsed_[slot] = key;
        ++glyphsKept_;
        ++loads_.glyphs;
    }
}

// Remembers found paths until the search paths change. A miss is not remembered, so a file that
// turns up later can be found. The returned reference may point at lookedUp_, which a later lookup
// overwrites; copy it to keep it.
const std::string& FontCache::resolve(std::string_view fontFile) {
    if (pathsGeneration_ != FileUtils::pathsGeneration()) {
        paths_.clear();
        pathsGeneration_ = FileUtils::pathsGeneration();
    }
    auto it = paths_.find(fontFile);
    if (it != paths_.end()) return it->second;
    std::string name(fontFile);
    lookedUp_ = FileUtils::getInstance()->fullPathForFilename(name);
    if (lookedUp_.empty()) return lookedUp_;
    return paths_.emplace(std::move(name), std::move(lookedUp_)).first->second;
}

// Actually opens the file at size 12, so one that exists but does not load counts as unavailable.
bool FontCache::isFontAvailable(const std::string& fontFile) { return open(resolve(fontFile), 12) != nullptr; }

bool FontCache::holdsGlyph(const std::string& fontFile, char32_t character) {
    return holdsGlyph(open(resolve(fontFile), 12), character);
}

bool FontCache::holdsGlyph(TTF_Font* font, char32_t character) {
    return font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(character)) != 0;
}

void FontCache::setFallbackFonts(std::vector<std::string> fontFiles) {
    if (fontFiles == fallbacks_) return;
    fallbacks_ = std::move(fontFiles);
    // Texts drawn with the old fallbacks would draw otherwise now.
    TextPictures::getInstance()->clear();
}

// Returns the first font that has the character: the set fallbacks in their order, then the
// default file, then the system font. Null means that none of them has it.
TTF_Font* FontCache::fallbackFor(char32_t character, int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    auto tryFile = [&](std::string_view file) -> TTF_Font* {
        TTF_Font* f = open(resolve(file), pixelSize);
        return holdsGlyph(f, character) ? f : nullptr;
    };
    for (const std::string& file : fallbacks_)
        if (TTF_Font* f = tryFile(file)) return f;
    for (std::string_view file : {std::string_view(kDefaultFontFile), std::string_view(kSystemFontPath)})
        if (TTF_Font* f = tryFile(file)) return f;
    return nullptr;
}

// The script stays set on the font, so this must run before each measuring or drawing; otherwise a
// text would be shaped with the script of the one before it.
void FontCache::prepareShaping(TTF_Font* font, std::string_view text) {
    if (font != nullptr) TTF_SetFontScriptName(font, shapingScript(text));
}

int* FontCache::findShort(TTF_Font* font, std::string_view text, size_t bucket) {
    ShortWidth* ways = &shortWidths_[bucket * kShortWays];
    for (size_t i = 0; i < kShortWays; ++i)
        if (ways[i].font == font && std::string_view(ways[i].text, ways[i].length) == text) return &ways[i].width;
    return nullptr;
}

// Gives 0 for a null font, an empty text or a failed measurement. A failure is stored like any
// other width.
int FontCache::textWidth(TTF_Font* font, const std::string& text) {
    if (!font || text.empty()) return 0;
    if (text.size() <= sizeof(ShortWidth::text)) {
        constexpr size_t kBuckets = 2048;
        if (shortWidths_.empty()) {
            shortWidths_.resize(kBuckets * kShortWays);
            nextWay_.resize(kBuckets);
        }
        const size_t bucket = WidthHash()(WidthView{font, text}) % kBuckets;
        if (int* known = findShort(font, text, bucket)) return *known;
        int w = 0, h = 0;
        countGlyphs(font, text, false);
        prepareShaping(font, text);
        if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) w = 0;
        // Round robin within the bucket: the oldest of its four gives way.
        ShortWidth& slot = shortWidths_[bucket * kShortWays + nextWay_[bucket]];
        nextWay_[bucket] = static_cast<unsigned char>((nextWay_[bucket] + 1) % kShortWays);
        slot.font = font;
        slot.width = w;
        slot.length = static_cast<unsigned char>(text.size());
        // Stored without a terminating zero, so a text may fill the array; findShort goes by the
        // length.
        std::memcpy(slot.text, text.data(), text.size());
        return w;
    }
    // Bounded: a run that shows ever new texts (a count going up) starts over now and then.
    constexpr size_t kMaxWidths = 8192;
    if (widths_.size() >= kMaxWidths) widths_.clear();
    if (auto it = widths_.find(WidthView{font, text}); it != widths_.end()) return it->second;
    int w = 0, h = 0;
    countGlyphs(font, text, false);
    prepareShaping(font, text);
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) w = 0;
    widths_.emplace(WidthKey{font, text}, w);
    return w;
}

// Measures only for the side effect of loading the glyphs into the font. It bypasses the stored
// widths, since a hit there would not touch the font.
void FontCache::loadGlyphs(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (!font || text.empty()) return;
    countGlyphs(font, text, false);
    prepareShaping(font, text);
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
}

void FontCache::loadGlyphPictures(TTF_Font* font, const std::string& text) {
    if (!font || text.empty()) return;
    // The surface is dropped at once; the font keeps the glyph images it made. SDL_FreeSurface
    // accepts the null of a failed rendering.
    SDL_FreeSurface(renderText(font, text));
}

// The caller owns the surface and must free it; null means nothing to draw or a failure.
SDL_Surface* FontCache::renderText(TTF_Font* font, const std::string& text) {
    if (!font || text.empty()) return nullptr;
    countGlyphs(font, text, true);
    prepareShaping(font, text);
    return TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
}

void FontCache::loadOutline(TTF_Font* font, char32_t character) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (font == nullptr) return;
    char text[5] = {};
    int32_t length = 0;
    UBool failed = false;
    // Encodes the character for countGlyphs: U+00E9 becomes two bytes. A value that UTF-8 cannot
    // hold, such as a surrogate, is not counted.
    U8_APPEND(reinterpret_cast<uint8_t*>(text), length, 4, static_cast<UChar32>(character), failed);
    if (!failed) countGlyphs(font, std::string_view(text, static_cast<size_t>(length)), false);
    TTF_GlyphMetrics32(font, static_cast<Uint32>(character), &minX, &maxX, &minY, &maxY, &advance);
}

// Tries the requested file, the default file and the system font. usedPath receives the path that
// opened, which may not be the requested one, and is emptied if none did.
TTF_Font* FontCache::getFont(const std::string& fontFile, int pixelSize, std::string* usedPath) {
    pixelSize = std::max(1, pixelSize);
    // The fallbacks are looked up only when the font before them does not open.
    for (std::string_view file : {std::string_view(fontFile), std::string_view(kDefaultFontFile),
                                  std::string_view(kSystemFontPath)}) {
        const std::string& path = resolve(file);
        if (TTF_Font* f = open(path, pixelSize)) {
            if (usedPath) *usedPath = path;
            return f;
        }
    }
    if (usedPath) usedPath->clear();
    return nullptr;
}

}  // namespace engine
