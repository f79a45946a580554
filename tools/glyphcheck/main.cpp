// Checks that every text of the packed language tables can be drawn: each code point of a
// cell must be in the font the game picks for that text in that language.
// Usage: glyphcheck <asset-dir> <table.csv>...
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/LabelText.h"
#include "core/Language.h"
#include "core/LanguageIndex.h"
#include "core/Utf8.h"

namespace fs = std::filesystem;
using namespace peaks;

namespace {

class Fonts {
public:
    explicit Fonts(fs::path root) : root_(std::move(root)) {}
    ~Fonts() {
        for (auto& [name, font] : open_)
            if (font) TTF_CloseFont(font);
    }
    // Null when the file is missing or unreadable.
    TTF_Font* get(const std::string& name) {
        auto it = open_.find(name);
        if (it == open_.end()) it = open_.emplace(name, TTF_OpenFont((root_ / name).string().c_str(), 24)).first;
        return it->second;
    }

private:
    fs::path root_;
    std::map<std::string, TTF_Font*> open_;
};

// Problems of one table, each printed on its own line; returns their number.
int checkTable(const fs::path& table, Fonts& fonts) {
    std::ifstream in(table, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "glyphcheck: cannot read %s\n", table.string().c_str());
        return 1;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto rows = parseLanguageFile(bytes);
    int problems = 0;
    for (size_t id = 0; id < rows.size(); ++id) {
        for (int language = 0; language < kLangColumns && language < static_cast<int>(rows[id].size()); ++language) {
            const std::string& text = rows[id][language];
            const std::string fontName = getLanguageFontFile(text, language);
            TTF_Font* font = fonts.get(fontName);
            const auto where = table.filename().string() + " id " + std::to_string(id) + " language " +
                               std::to_string(language) + " (" + std::string(kLanguageCodes[language]) + ")";
            if (font == nullptr) {
                std::fprintf(stderr, "glyphcheck: %s: cannot open %s\n", where.c_str(), fontName.c_str());
                ++problems;
                continue;
            }
            std::vector<char32_t> codePoints;
            if (!decodeUtf8(text, codePoints)) {
                std::fprintf(stderr, "glyphcheck: %s: text is not valid UTF-8\n", where.c_str());
                ++problems;
                continue;
            }
            for (char32_t c : codePoints) {
                // Line breaks and other control characters are not drawn.
                if (c < 0x20) continue;
                if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) {
                    std::fprintf(stderr, "glyphcheck: %s: U+%04X is not in %s\n", where.c_str(), static_cast<unsigned>(c),
                                 fontName.c_str());
                    ++problems;
                }
            }
        }
    }
    return problems;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: glyphcheck <asset-dir> <table.csv>...\n");
        return 2;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "glyphcheck: %s\n", TTF_GetError());
        return 1;
    }
    int problems = 0;
    {
        Fonts fonts(argv[1]);
        for (int i = 2; i < argc; ++i) problems += checkTable(argv[i], fonts);
    }
    TTF_Quit();
    if (problems > 0) {
        std::fprintf(stderr, "glyphcheck: %d characters cannot be drawn\n", problems);
        return 1;
    }
    return 0;
}
