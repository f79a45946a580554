#pragma once
#include <map>
#include <string>
#include <string_view>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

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
    unsigned long long pathsGeneration_ = 0;
    std::string lookedUp_;
};

}  // namespace engine
