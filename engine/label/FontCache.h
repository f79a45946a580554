#pragma once
#include <map>
#include <string>
#include <string_view>
#include <cstdint>
#include <unordered_map>
#include <vector>
#include <utility>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace engine {

// Open TrueType faces by file and pixel size. A font that cannot be found or opened is
// replaced by the default font, so a label always has something to measure and draw with.
class FontCache {
public:
    static FontCache* getInstance();
    static void destroyInstance();

    // The asset font used when a label's own font is missing, then a system font.
    static constexpr const char* kDefaultFontFile = "revoke/add_inall_west.ttf";
    static constexpr const char* kSystemFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // nullptr only when no font at all can be opened. `usedPath` receives the file opened.
    TTF_Font* getFont(const std::string& fontFile, int pixelSize, std::string* usedPath = nullptr);
    // Whether the file itself (not a fallback) opens as a font.
    bool isFontAvailable(const std::string& fontFile);
    // Whether the file opens as a font that has a glyph of its own for the character.
    bool holdsGlyph(const std::string& fontFile, char32_t character);
    static bool holdsGlyph(TTF_Font* font, char32_t character);
    // Fonts tried, in order, for a character the label's font lacks (the default and the system
    // font come after them), so a name in another script is drawn rather than shown as boxes.
    void setFallbackFonts(std::vector<std::string> fontFiles);
    bool hasFallbackFonts() const { return !fallbacks_.empty(); }
    // The first fallback at that size that holds the character; nullptr when none does.
    TTF_Font* fallbackFor(char32_t character, int pixelSize);
    // Tells the shaper the script of the text about to be measured or drawn in the font: marks
    // of Devanagari, Thai, Khmer, Burmese, Tibetan or Lao are placed by their script's rules.
    static void prepareShaping(TTF_Font* font, std::string_view text);
    // The width of one line of `text` in a font this cache opened; 0 for no font, no text or a
    // text the font cannot measure. Widths are remembered, as labels measure the same texts
    // again (a wrapped label every prefix of its text).
    int textWidth(TTF_Font* font, const std::string& text);
    // Loads what the first measure of `text` in a font this cache opened costs (the font's
    // shaping tables, each glyph) without remembering a width, so this cache gains no entry and
    // nothing is allocated here: a label measuring those glyphs later finds them loaded.
    void loadGlyphs(TTF_Font* font, const std::string& text);
    // Loads the pictures of the glyphs of `text` (drawn once and dropped), so the first label
    // drawing them later draws from glyphs already rendered.
    void loadGlyphPictures(TTF_Font* font, const std::string& text);
    // Loads one character's outline in a font this cache opened, without shaping. The first at a
    // size also sets the font's hinting up for that size: about half of what a first measure costs.
    void loadOutline(TTF_Font* font, char32_t character);
    // One line of `text` drawn white on clear, shaped; the caller frees it. nullptr when nothing draws.
    SDL_Surface* renderText(TTF_Font* font, const std::string& text);

    // What text has cost since the cache opened: faces opened (a file at a size), glyphs new to
    // their face (each counted once when first measured or loaded ahead, and once when first
    // drawn), and text pictures rendered. What a frame loads is the difference across it: a
    // screen whose texts were loaded ahead opens with no face and no glyph new.
    struct Loads {
        unsigned long long faces = 0;
        unsigned long long glyphs = 0;
        unsigned long long pictures = 0;
    };
    const Loads& loads() const { return loads_; }
    // A label rendered its text's picture.
    void countPicture() { ++loads_.pictures; }

    ~FontCache();

private:
    FontCache();
    TTF_Font* open(const std::string& fullPath, int pixelSize);
    // The full path of a font file, "" when missing. Found paths are kept (labels ask on every
    // layout, so a lookup must cost no path search and no string); misses are searched again.
    const std::string& resolve(std::string_view fontFile);
    bool ttfReady_ = false;
    // By full path, then pixel size; failures are kept as null.
    std::map<std::string, std::map<int, TTF_Font*>, std::less<>> fonts_;
    std::map<std::string, std::string, std::less<>> paths_;
    // Each opened file's bytes, read once; the faces of every size read them until the cache goes.
    std::map<std::string, std::vector<unsigned char>, std::less<>> bytes_;
    unsigned long long pathsGeneration_ = 0;
    std::string lookedUp_;
    std::vector<std::string> fallbacks_;
    Loads loads_;
    // Each opened face's number, and the glyphs used in each by face number, code point and use
    // (measured or drawn): a table made once, so a measure allocates nothing; past three quarters
    // full it counts no more.
    std::unordered_map<const TTF_Font*, unsigned> faceNumbers_;
    std::vector<unsigned long long> glyphsUsed_;
    size_t glyphsKept_ = 0;
    void countGlyphs(const TTF_Font* font, std::string_view text, bool drawn);
    // Widths by font and text, looked up without copying the text.
    struct WidthKey {
        TTF_Font* font;
        std::string text;
    };
    struct WidthView {
        TTF_Font* font;
        std::string_view text;
    };
    struct WidthHash {
        using is_transparent = void;
        size_t operator()(const WidthView& k) const {
            return std::hash<std::string_view>()(k.text) ^ (std::hash<const void*>()(k.font) * 31);
        }
        size_t operator()(const WidthKey& k) const { return (*this)(WidthView{k.font, k.text}); }
    };
    struct WidthEqual {
        using is_transparent = void;
        static WidthView view(const WidthKey& k) { return {k.font, k.text}; }
        static WidthView view(const WidthView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return view(a).font == view(b).font && view(a).text == view(b).text;
        }
    };
    std::unordered_map<WidthKey, int, WidthHash, WidthEqual> widths_;
    // Short texts (counters, words, a wrapped label's prefixes) are kept in a table made once,
    // four entries a bucket, so a new text shown during play costs no memory; longer ones above.
    struct ShortWidth {
        TTF_Font* font = nullptr;
        int width = 0;
        unsigned char length = 0;
        char text[47];
    };
    static constexpr size_t kShortWays = 4;
    std::vector<ShortWidth> shortWidths_;
    std::vector<unsigned char> nextWay_;
    int* findShort(TTF_Font* font, std::string_view text, size_t bucket);
};

}  // namespace engine
