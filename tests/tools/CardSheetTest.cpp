/*
 * Loads a texture sheet's plist and its PNG once for the suite, then checks one against the other:
 * the metadata, the frame rectangles, a frame list in the build tree and the ink colours inside
 * named frames. loadSheet turns the plist into a Sheet of frames by name; the pixel tests look a
 * frame's rectangle up there and read that area of the shared surface. The tests only read this
 * shared state, so their order does not matter, but they must assert that it loaded before using
 * it. The last test stands outside the fixture and reads SVG files instead.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/GameNamespaces.h"

namespace {

const std::string kSheet = "browser_accessiblequickly_som_piano";

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct FrameInfo {
    Rect frame;
    std::string offset, sourceSize;
    // Starts true so that an entry without a "rotated" key fails the overlap test's check; only an
    // explicit false element clears it.
    bool rotated = true;
};

struct Sheet {
    // Tells a plist that could not be read from one that was read and holds no frames.
    bool parsed = false;
    std::map<std::string, FrameInfo> frames;
    std::string texture, size;
    int format = 0;
};

// libxml2 hands back an allocated copy, which is turned into a std::string and then released with
// xmlFree. Null content becomes an empty string.
std::string text(const xmlNode* n) {
    xmlChar* c = xmlNodeGetContent(n);
    std::string s = c ? reinterpret_cast<const char*>(c) : "";
    xmlFree(c);
    return s;
}

// The type is tested first, so the whitespace text nodes between plist tags never match a name.
bool named(const xmlNode* n, const char* name) {
    return n->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(n->name), name) == 0;
}

// Walks a plist <dict>: each <key> is followed by its value element.
void forEachEntry(const xmlNode* dict, const std::function<void(const std::string&, const xmlNode*)>& fn) {
    // Holds the latest key until the next one replaces it; a value that comes before any key would
    // be passed on with an empty key.
    std::string key;
    for (const xmlNode* n = dict->children; n; n = n->next) {
        // The parser is not told to drop blanks, so the indentation between elements arrives as
        // text nodes.
        if (n->type != XML_ELEMENT_NODE) continue;
        if (named(n, "key")) key = text(n);
        else fn(key, n);
    }
}

// "{{2,4},{60,80}}" gives x 2, y 4, w 60, h 80. Where the text stops matching, the remaining
// fields stay 0, and a zero width or height then fails the geometry test.
Rect parseRect(const std::string& s) {
    Rect r;
    std::sscanf(s.c_str(), "{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.w, &r.h);
    return r;
}

Sheet loadSheet(const std::string& path) {
    Sheet sheet;
    // XML_PARSE_NONET forbids network access while parsing, so a DTD named in the plist is not
    // downloaded. The pointer frees the document on every return path, and the Sheet keeps only
    // copied strings and numbers, nothing that points into it.
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc(xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET),
                                                   xmlFreeDoc);
    if (!doc) return sheet;
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!root || !named(root, "plist")) return sheet;
    const xmlNode* top = root->children;
    while (top && !named(top, "dict")) top = top->next;
    if (!top) return sheet;
    // Three nested walks: the top dict selects "frames" or "metadata", the frames dict yields one
    // entry per picture, and that entry's dict yields its fields. Unknown keys are passed over at
    // each level.
    forEachEntry(top, [&](const std::string& key, const xmlNode* value) {
        if (key == "frames") {
            forEachEntry(value, [&](const std::string& name, const xmlNode* entry) {
                FrameInfo f;
                forEachEntry(entry, [&](const std::string& k, const xmlNode* v) {
                    if (k == "frame") f.frame = parseRect(text(v));
                    if (k == "offset") f.offset = text(v);
                    if (k == "sourceSize") f.sourceSize = text(v);
                    if (k == "rotated") f.rotated = !named(v, "false");
                });
                sheet.frames[name] = f;
            });
        } else if (key == "metadata") {
            forEachEntry(value, [&](const std::string& k, const xmlNode* v) {
                if (k == "textureFileName") sheet.texture = text(v);
                if (k == "size") sheet.size = text(v);
                // std::stoi throws on text that does not begin with a number, so such a value does
                // not pass as format 0.
                if (k == "format") sheet.format = std::stoi(text(v));
            });
        }
    });
    // Set last, so the early returns above leave it false.
    sheet.parsed = true;
    return sheet;
}

// The frames the card nodes ask for by name, plus the plain face and back the card layouts use.
std::vector<std::string> expectedFrames() {
    std::vector<std::string> names = {"card_face", "card_back", "rock_authentication", "rock_specification",
                                      "rock_fat", "wind_pane", "popular/eval_pick"};
    // The type names count from 1 but match and poker_front from 0: i = 1 adds type_1, type1,
    // match0 and poker_front0.
    for (int i = 1; i <= 4; ++i) {
        names.push_back("type_" + std::to_string(i));
        names.push_back("type" + std::to_string(i));
        names.push_back("match" + std::to_string(i - 1));
        names.push_back("poker_front" + std::to_string(i - 1));
    }
    // Four prefixes times thirteen ranks make 52 names.
    for (int n = 1; n <= 13; ++n)
        for (const char* p : {"red_", "black_", "minired_", "miniblack_"}) names.push_back(p + std::to_string(n));
    for (int n = 1; n <= 6; ++n) names.push_back("redice" + std::to_string(n));
    for (int n = 1; n <= 13; ++n) names.push_back("num" + std::to_string(n));
    // Edits the names in place, so "popular/eval_pick" becomes "costume/popular/eval_pick.png", a
    // subfolder inside the prefix.
    for (auto& n : names) n = "costume/" + n + ".png";
    return names;
}

// GoogleTest builds a new fixture object for each test, so the sheet and the picture are static
// and loaded once for the suite.
class CardSheetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sheet_ = new Sheet(loadSheet(std::string(PEAKS_ASSET_DIR) + "/" + kSheet + ".plist"));
        SDL_Surface* raw = IMG_Load((std::string(PEAKS_ASSET_DIR) + "/" + kSheet + ".png").c_str());
        if (raw) {
            // RGBA32 means the bytes lie in memory as R, G, B, A whatever the machine's byte
            // order, which pixel() relies on. If the PNG does not load, image_ stays null.
            image_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    static void TearDownTestSuite() {
        delete sheet_;
        sheet_ = nullptr;
        if (image_) SDL_FreeSurface(image_);
        image_ = nullptr;
    }

    struct Px {
        int r, g, b, a;
    };
    // Rows are pitch bytes apart, which may be more than 4 * w. Nothing is bounds-checked, so the
    // caller must stay inside the picture.
    static Px pixel(int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(image_->pixels) + y * image_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Number of opaque pixels of a frame that pass the test.
    static int count(const std::string& frame, const std::function<bool(const Px&)>& test) {
        // at() throws for an unknown frame name rather than counting over an empty rectangle.
        const Rect& r = sheet_->frames.at(frame).frame;
        int n = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                Px p = pixel(x, y);
                // Pixels with alpha 200 or less are left out whatever their colour, so transparent
                // areas and faint edges do not count as ink.
                if (p.a > 200 && test(p)) ++n;
            }
        return n;
    }

    static Sheet* sheet_;
    static SDL_Surface* image_;
};

Sheet* CardSheetTest::sheet_ = nullptr;
SDL_Surface* CardSheetTest::image_ = nullptr;

TEST_F(CardSheetTest, SheetFilesExistAndDescribeEachOther) {
    ASSERT_TRUE(sheet_->parsed);
    ASSERT_NE(image_, nullptr);
    EXPECT_EQ(sheet_->texture, kSheet + ".png");
    EXPECT_EQ(sheet_->format, 2);
    // The size text has no spaces: a 512 by 256 picture must be described as "{512,256}".
    EXPECT_EQ(sheet_->size, "{" + std::to_string(image_->w) + "," + std::to_string(image_->h) + "}");
}

TEST_F(CardSheetTest, EveryCardFrameIsPresentInsideTheSheetWithoutOverlap) {
    ASSERT_TRUE(sheet_->parsed);
    ASSERT_NE(image_, nullptr);
    for (const auto& name : expectedFrames()) EXPECT_TRUE(sheet_->frames.count(name)) << name;

    std::vector<std::pair<std::string, Rect>> rects;
    for (const auto& [name, f] : sheet_->frames) {
        const Rect& r = f.frame;
        // Right and bottom edges are exclusive, so a frame may end exactly at the picture's width
        // or height.
        EXPECT_TRUE(r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= image_->w && r.y + r.h <= image_->h)
            << name;
        // A zero offset, no rotation and a source size equal to the frame size mean the picture is
        // stored upright and untrimmed.
        EXPECT_EQ(f.offset, "{0,0}") << name;
        EXPECT_FALSE(f.rotated) << name;
        EXPECT_EQ(f.sourceSize, "{" + std::to_string(r.w) + "," + std::to_string(r.h) + "}") << name;
        rects.emplace_back(name, r);
    }
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const Rect &a = rects[i].second, &b = rects[j].second;
            // Frames that only touch count as apart: one with x 0 and w 10 ends where another with
            // x 10 begins. One separating axis is enough.
            bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
            EXPECT_TRUE(apart) << rects[i].first << " overlaps " << rects[j].first;
        }
}

TEST_F(CardSheetTest, FrameListInTheBuildTreeMatchesTheSheet) {
    ASSERT_TRUE(sheet_->parsed);
    std::ifstream list(std::string(PEAKS_BINARY_DIR) + "/tools/artbuild/browser_accessiblequickly_som_piano_frames.txt");
    ASSERT_TRUE(list.good());
    std::set<std::string> listed;
    std::string name, size;
    while (list >> name >> size) listed.insert(name);
    // Comparing whole sets catches a frame missing on either side; order and repeated lines in the
    // list do not matter.
    std::set<std::string> inSheet;
    for (const auto& [n, f] : sheet_->frames) inSheet.insert(n);
    EXPECT_EQ(listed, inSheet);
}

TEST_F(CardSheetTest, FramesCarryTheirInk) {
    ASSERT_TRUE(sheet_->parsed);
    ASSERT_NE(image_, nullptr);
    // The ranges of red and dark cannot meet, as one needs r above 160 and the other below 70; the
    // zero counts at the end depend on that.
    auto red = [](const Px& p) { return p.r > 160 && p.g < 80 && p.b < 80; };
    auto dark = [](const Px& p) { return p.r < 70 && p.g < 70 && p.b < 80; };
    auto backBase = [](const Px& p) { return std::abs(p.r - 28) < 12 && std::abs(p.g - 62) < 12 && std::abs(p.b - 150) < 12; };
    auto backLine = [](const Px& p) { return std::abs(p.r - 86) < 16 && std::abs(p.g - 136) < 16 && std::abs(p.b - 224) < 16; };
    auto white = [](const Px& p) { return p.r > 240 && p.g > 240 && p.b > 240; };
    struct Case {
        const char* frame;
        std::function<bool(const Px&)> test;
        // A lower bound rather than an exact count, so small changes in the drawing do not break
        // the test.
        int atLeast;
    };
    const Case has[] = {
        {"costume/red_1.png", red, 40},        {"costume/red_10.png", red, 40},
        {"costume/minired_12.png", red, 15},   {"costume/black_13.png", dark, 40},
        {"costume/miniblack_1.png", dark, 15}, {"costume/type_1.png", red, 300},
        {"costume/type_4.png", dark, 300},     {"costume/card_back.png", backBase, 2000},
        {"costume/card_back.png", backLine, 500}, {"costume/card_face.png", white, 10000},
        {"costume/redice6.png", white, 150},
    };
    for (const auto& c : has) EXPECT_GE(count(c.frame, c.test), c.atLeast) << c.frame;
    // Black numbers carry no red ink and red numbers no black.
    EXPECT_EQ(count("costume/black_1.png", red), 0);
    EXPECT_EQ(count("costume/red_1.png", dark), 0);
}

// The card pictures are drawn apart from the art sources the art check reads. A rank, a count
// or a number is a symbol every language writes so on its cards; a word would need translating.
TEST(CardArtSymbols, EveryTextOnACardPictureIsARankOrACount) {
    const std::regex element("<text[^>]*>([^<]*)</text>");
    // The whole text must match: "10", "+5" and "K" pass, "100" and "Go" do not.
    const std::regex symbol("\\+?[0-9]{1,2}|[AJQK]");
    int texts = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(PEAKS_BINARY_DIR) / "art")) {
        if (entry.path().extension() != ".svg") continue;
        std::ifstream in(entry.path());
        const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(svg.begin(), svg.end(), element), end; it != end; ++it, ++texts)
            EXPECT_TRUE(std::regex_match((*it)[1].str(), symbol)) << entry.path().filename() << ": \"" << (*it)[1] << "\"";
    }
    // Without this the test would also pass when no SVG, or no text element, was found.
    EXPECT_GT(texts, 0) << "the ranks are drawn as text";
}

}  // namespace
