#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/label/FontCache.h"
#include "engine/label/Label.h"
#include "engine/label/LabelBMFont.h"
#include "engine/label/TextBreaks.h"
#include "engine/label/TextRuns.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

constexpr const char* kFont = "revoke/add_inall_west.ttf";

class LabelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
    }
    static void draw(Renderer& r, Node* root, Size design = Size(1280, 720)) {
        r.beginFrame(design);
        root->visit(&r, AffineTransform::IDENTITY);
        r.endFrame();
    }
};

TEST_F(LabelTest, MeasuredSizeIsTheSameInAFreshEngine) {
    ASSERT_TRUE(FontCache::getInstance()->isFontAvailable(kFont)) << "asset fonts not built";
    Size first = Label::createWithTTF("Coins 12,345", kFont, 30)->getContentSize();
    engine::resetEngine();
    FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
    Size second = Label::createWithTTF("Coins 12,345", kFont, 30)->getContentSize();
    EXPECT_GT(first.width, 100);
    EXPECT_GT(first.height, 20);
    EXPECT_EQ(first, second);
}

TEST_F(LabelTest, SizeGrowsWithTheFontSize) {
    Size small = Label::createWithTTF("Level 42", kFont, 20)->getContentSize();
    Size big = Label::createWithTTF("Level 42", kFont, 40)->getContentSize();
    EXPECT_NEAR(big.width / small.width, 2.0, 0.15);
    EXPECT_NEAR(big.height / small.height, 2.0, 0.15);
    // Changing the font size later gives the same measure as creating it so.
    Label* l = Label::createWithTTF("Level 42", kFont, 20);
    l->setTTFConfig(TTFConfig(kFont, 40));
    EXPECT_EQ(l->getContentSize(), big);
}

TEST_F(LabelTest, LinesBreakAtNewlinesAndAtTheWrapWidth) {
    Label* probe = Label::createWithTTF("alpha alpha", kFont, 24);
    const float twoWords = probe->getContentSize().width;
    probe->setString("alpha");
    const float oneWord = probe->getContentSize().width;
    probe->setString("abcdefghij");
    const float tenLetters = probe->getContentSize().width;
    struct Case {
        std::string text;
        float maxWidth;
        int lines;
    };
    const Case cases[] = {
        {"", 0, 0},
        {"alpha beta gamma", 0, 1},
        {"alpha\nbeta\ngamma", 0, 3},
        {"alpha beta \ngamma", 0, 2},
        {"alpha alpha alpha alpha", twoWords + 2, 2},
        {"alpha alpha alpha alpha", oneWord + 2, 4},
        {"alpha alpha alpha", twoWords + 2, 2},
        // A word longer than the width is broken between characters.
        {"abcdefghijabcdefghij", tenLetters + 1, 2},
    };
    for (const auto& c : cases) {
        Label* l = Label::createWithTTF(c.text, kFont, 24);
        l->setMaxLineWidth(c.maxWidth);
        EXPECT_EQ(l->getStringNumLines(), c.lines) << c.text << " at " << c.maxWidth;
        EXPECT_NEAR(l->getContentSize().height, l->getLineHeight() * c.lines, 0.01) << c.text;
        if (c.maxWidth > 0) {
            EXPECT_LE(l->getContentSize().width, c.maxWidth) << c.text;
        }
    }
}

// Remembered widths are the font's own, per font and size, and stay right once the cache has
// started over (a run of ever new texts, like a rising count, fills it).
TEST_F(LabelTest, RememberedWidthsAreTheFontsOwn) {
    FontCache* fonts = FontCache::getInstance();
    TTF_Font* small = fonts->getFont(kFont, 20);
    TTF_Font* big = fonts->getFont(kFont, 40);
    ASSERT_TRUE(small && big);
    auto direct = [](TTF_Font* f, const std::string& t) {
        int w = 0, h = 0;
        return t.empty() || TTF_SizeUTF8(f, t.c_str(), &w, &h) != 0 ? 0 : w;
    };
    const std::string texts[] = {"", "1", "Level 42", "Coins 12,345", "\xE7\xAC\xAC 3 \xE5\x85\xB3", "a long line of words to measure"};
    for (int pass = 0; pass < 2; ++pass) {
        for (const std::string& t : texts)
            for (TTF_Font* f : {small, big}) EXPECT_EQ(fonts->textWidth(f, t), direct(f, t)) << t << " pass " << pass;
        for (int n = 0; n < 10000; ++n) fonts->textWidth(small, std::to_string(n));
    }
    EXPECT_EQ(fonts->textWidth(nullptr, "Level 42"), 0);
    EXPECT_GT(fonts->textWidth(big, "Level 42"), fonts->textWidth(small, "Level 42"));
}

TEST_F(LabelTest, DimensionsFixTheContentSize) {
    Label* l = Label::createWithTTF("alpha beta gamma delta epsilon", kFont, 24, Size(150, 200),
                                    TextHAlignment::CENTER, TextVAlignment::CENTER);
    EXPECT_EQ(l->getContentSize(), Size(150, 200));
    EXPECT_GT(l->getStringNumLines(), 1);
    EXPECT_EQ(l->getStringLength(), 30);
}

TEST_F(LabelTest, HugeOrNanSizesGiveABoundedPictureOrNone) {
    const float nan = std::nanf("");
    struct Case {
        float fontSize;
        Size dimensions;
        int maxSide;  // 0: no picture
    };
    const Case cases[] = {
        {nan, Size(), 4096},           // NaN font size reads as the smallest size
        {24, Size(1e30f, 20), 4096},   // the picture stops at the largest side
        {24, Size(nan, nan), 4096},    // NaN dimensions count as none
        {-5, Size(), 4096},
    };
    for (const Case& c : cases) {
        Label* l = Label::createWithTTF("ab", kFont, c.fontSize, c.dimensions, TextHAlignment::CENTER,
                                        TextVAlignment::CENTER);
        ASSERT_NE(l, nullptr);
        Texture2D* tex = l->getTextTexture();
        ASSERT_NE(tex, nullptr) << c.fontSize << " " << c.dimensions.width;
        EXPECT_LE(tex->getPixelsWide(), c.maxSide);
        EXPECT_LE(tex->getPixelsHigh(), c.maxSide);
    }
}

TEST_F(LabelTest, MissingOrBrokenFontFallsBackToTheDefaultFont) {
    TempDir tmp;
    const std::string broken = tmp.write("broken.ttf", "not a font at all");
    const Size expected = Label::createWithTTF("Play 7", kFont, 28)->getContentSize();
    for (const std::string& font : {std::string("revoke/missing_font.ttf"), broken, std::string()}) {
        Label* l = Label::createWithTTF("Play 7", font, 28);
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(l->isUsingFallbackFont()) << font;
        EXPECT_EQ(l->getContentSize(), expected) << font;
    }
    EXPECT_FALSE(Label::createWithTTF("Play 7", kFont, 28)->isUsingFallbackFont());
}

TEST_F(LabelTest, AFontIsFoundAgainWhereverTheSearchPathsNowPointAndOnceItIsWritten) {
    TempDir first, second;
    const std::string font = TempDir::read(FileUtils::getInstance()->fullPathForFilename(kFont));
    ASSERT_FALSE(font.empty());
    auto* files = FileUtils::getInstance();
    files->addSearchPath(first.path());
    // Missing at first: the default font; written later: found on the next layout.
    EXPECT_TRUE(Label::createWithTTF("7", "late/face.ttf", 20)->isUsingFallbackFont());
    const std::string inFirst = first.write("late/face.ttf", font);
    Label* found = Label::createWithTTF("7", "late/face.ttf", 20);
    EXPECT_FALSE(found->isUsingFallbackFont());
    EXPECT_EQ(found->getUsedFontPath(), inFirst);
    // The same name under other search paths is the file there, not the one found before.
    const std::string inSecond = second.write("late/face.ttf", font);
    files->setSearchPaths({second.path()});
    EXPECT_EQ(Label::createWithTTF("7", "late/face.ttf", 21)->getUsedFontPath(), inSecond);
    found->setString("8");
    EXPECT_EQ(found->getUsedFontPath(), inSecond);
}

TEST_F(LabelTest, AFontFileIsReadOnceForAllItsSizes) {
    TempDir tmp;
    const std::string copy = tmp.write("once/face.ttf", TempDir::read(FileUtils::getInstance()->fullPathForFilename(kFont)));
    ASSERT_FALSE(Label::createWithTTF("7", copy, 20)->isUsingFallbackFont());
    // Gone from the disk: the sizes and glyphs asked for later still come from the bytes read.
    std::filesystem::remove(copy);
    Label* later = Label::createWithTTF("Wavy 42", copy, 34);
    EXPECT_EQ(later->getUsedFontPath(), copy);
    EXPECT_EQ(later->getContentSize(), Label::createWithTTF("Wavy 42", kFont, 34)->getContentSize());
}

TEST_F(LabelTest, TheCacheCountsFacesGlyphsAndPicturesOnlyTheFirstTime) {
    FontCache* fonts = FontCache::getInstance();
    struct Step {
        const char* what;
        std::function<void()> run;
        unsigned long long faces, glyphs, pictures;
    };
    RefPtr<Label> kept;
    // A first label also opens what the cache checks the file with.
    Label::createWithTTF("x", kFont, 30);
    const std::vector<Step> steps = {
        {"a new face and its two glyphs", [&] { kept = Label::createWithTTF("aba", kFont, 31); }, 1, 2, 0},
        {"the same text again", [&] { Label::createWithTTF("aba", kFont, 31); }, 0, 0, 0},
        {"one glyph new in that face", [&] { Label::createWithTTF("abc", kFont, 31); }, 0, 1, 0},
        {"the same glyphs at another size", [&] { Label::createWithTTF("abc", kFont, 32); }, 1, 3, 0},
        {"glyphs loaded ahead", [&] { fonts->loadGlyphs(fonts->getFont(kFont, 31), "d\u00e9"); }, 0, 2, 0},
        {"then measured", [&] { Label::createWithTTF("d\u00e9", kFont, 31); }, 0, 0, 0},
        {"an outline loaded ahead", [&] { fonts->loadOutline(fonts->getFont(kFont, 31), U'z'); }, 0, 1, 0},
        {"a picture rendered, its glyphs drawn the first time", [&] { kept->getTextTexture(); }, 0, 2, 1},
        {"and not again", [&] { kept->getTextTexture(); }, 0, 0, 0},
    };
    for (const Step& step : steps) {
        const FontCache::Loads before = fonts->loads();
        step.run();
        const FontCache::Loads& after = fonts->loads();
        EXPECT_EQ(after.faces - before.faces, step.faces) << step.what;
        EXPECT_EQ(after.glyphs - before.glyphs, step.glyphs) << step.what;
        EXPECT_EQ(after.pictures - before.pictures, step.pictures) << step.what;
    }
}

TEST_F(LabelTest, ALabelOutOfSightQueuesNothingUntilItShows) {
    NullRenderer r;
    struct Case {
        Vec2 at;
        bool inClip;
        bool drawn;
    };
    // A 200 x 200 window at the origin, as a scroll view clips its list.
    for (const Case& c : {Case{{20, 20}, true, true}, Case{{20, 400}, true, false}, Case{{20, 400}, false, true},
                          Case{{2000, 20}, false, false}, Case{{-500, 20}, false, false}}) {
        RefPtr<Label> l(Label::createWithTTF("Quest 3", kFont, 24));
        l->setAnchorPoint(Vec2(0, 0));
        l->setPosition(c.at);
        r.beginFrame(Size(1280, 720));
        if (c.inClip) r.pushClipRect(Rect(0, 0, 200, 200));
        l->visit(&r, AffineTransform::IDENTITY);
        if (c.inClip) r.popClipRect();
        EXPECT_EQ(r.getQueuedCommands().size(), c.drawn ? 1u : 0u) << c.at.x << "," << c.at.y << " " << c.inClip;
        r.endFrame();
    }
}

TEST_F(LabelTest, InkShowsInTheTextColourInsideTheLabelBox) {
    Scene* scene = Scene::create();
    Label* l = Label::createWithTTF("HELLO", kFont, 60);
    l->setTextColor(Color4B(255, 0, 0, 255));
    l->setAnchorPoint(Vec2::ZERO);
    l->setPosition(100, 100);
    scene->addChild(l);
    SoftwareRenderer sw(640, 360);
    draw(sw, scene, Size(640, 360));
    const Size s = l->getContentSize();
    int ink = 0, outside = 0;
    for (int y = 0; y < 360; ++y) {
        for (int x = 0; x < 640; ++x) {
            Color4B p = sw.getPixel(x, y);
            if (p.r < 128) continue;
            EXPECT_LT(p.g, 40);
            const float dx = x + 0.5f, dy = 360 - (y + 0.5f);
            const bool inBox = dx >= 100 && dx <= 100 + s.width && dy >= 100 && dy <= 100 + s.height;
            (inBox ? ink : outside)++;
        }
    }
    EXPECT_GT(ink, 500);
    EXPECT_EQ(outside, 0);
    // Opacity goes through: a transparent label leaves the picture black.
    l->setOpacity(0);
    draw(sw, scene, Size(640, 360));
    EXPECT_EQ(sw.getPixel(150, 220).r, 0);
}

// Ink of a label's text picture: covered pixels in all, and in the columns from x on.
int inkFrom(Label* l, int fromX) {
    Texture2D* tex = l->getTextTexture();
    if (tex == nullptr) return 0;
    int ink = 0;
    for (int y = 0; y < tex->getPixelsHigh(); ++y)
        for (int x = fromX; x < tex->getPixelsWide(); ++x) ink += tex->getPixels()[y * tex->getPitch() + x * 4 + 3] > 128;
    return ink;
}

// A character the label's font lacks is drawn from the first fallback font that holds it.
TEST_F(LabelTest, CharactersTheFontLacksComeFromAFallbackFont) {
    constexpr const char* kKorean = "revoke/add_in5.ttf";
    ASSERT_TRUE(FontCache::getInstance()->isFontAvailable(kKorean)) << "asset fonts not built";
    EXPECT_FALSE(FontCache::getInstance()->holdsGlyph(kFont, U'\uD55C'));
    EXPECT_TRUE(FontCache::getInstance()->holdsGlyph(kKorean, U'\uD55C'));
    EXPECT_FALSE(FontCache::getInstance()->holdsGlyph("revoke/none.ttf", U'A'));
    Label* without = Label::createWithTTF("\uD55C\uAD6D\uC5B4", kFont, 40);
    const int boxes = inkFrom(without, 0);

    FontCache::getInstance()->setFallbackFonts({kKorean});
    Label* with = Label::createWithTTF("Go \uD55C\uAD6D\uC5B4", kFont, 40);
    Label* ownFont = Label::createWithTTF("\uD55C\uAD6D\uC5B4", kKorean, 40);
    Label* go = Label::createWithTTF("Go ", kFont, 40);
    EXPECT_NEAR(with->getContentSize().width, go->getContentSize().width + ownFont->getContentSize().width, 2);
    EXPECT_EQ(with->getContentSize().height, go->getContentSize().height) << "lines keep the label font's height";
    // The Hangul carry more ink than the three missing-glyph boxes of the label font alone.
    EXPECT_GT(inkFrom(with, static_cast<int>(go->getContentSize().width)), boxes * 3 / 2);
    MeasureRoom room;
    EXPECT_EQ(measureText(kFont, 40, "Go \uD55C\uAD6D\uC5B4\nx", room).width, static_cast<int>(with->getContentSize().width));
    EXPECT_EQ(measureText(kFont, 40, "a\nb", room).height, 2 * static_cast<int>(go->getLineHeight()));
}

// Devanagari is shaped: a conjunct is one narrower glyph, not a consonant, a virama and another.
TEST_F(LabelTest, DevanagariIsShapedIntoConjuncts) {
    constexpr const char* kHindi = "revoke/add_in29.ttf";
    ASSERT_TRUE(FontCache::getInstance()->isFontAvailable(kHindi)) << "asset fonts not built";
    auto width = [&](const char* text) { return Label::createWithTTF(text, kHindi, 40)->getContentSize().width; };
    EXPECT_LT(width("\u0915\u094D\u0937"), width("\u0915\u094D") + width("\u0937") - 4);
    // The short i sign, written after its consonant, is drawn before it: "ki" does not begin
    // with the picture of "k".
    Label* ki = Label::createWithTTF("\u0915\u093F", kHindi, 40);
    Label* k = Label::createWithTTF("\u0915", kHindi, 40);
    Texture2D* a = ki->getTextTexture();
    Texture2D* b = k->getTextTexture();
    ASSERT_TRUE(a && b);
    int differ = 0, inked = 0;
    for (int y = 0; y < std::min(a->getPixelsHigh(), b->getPixelsHigh()); ++y)
        for (int x = 0; x < b->getPixelsWide(); ++x) {
            const bool inA = a->getPixels()[y * a->getPitch() + x * 4 + 3] > 128;
            const bool inB = b->getPixels()[y * b->getPitch() + x * 4 + 3] > 128;
            differ += inA != inB;
            inked += inB;
        }
    EXPECT_GT(differ, inked / 2);
}

// A text of each script with marks or stacks of its own, in its font.
struct ScriptSample {
    const char* font;
    const char* text;
};
const ScriptSample kScriptSamples[] = {
    {"revoke/add_in11.ttf", "\u179F\u17D2\u178F\u17D2\u179A\u17B8 \u1781\u17D2\u1789\u17BB\u17C6"},
    {"revoke/add_in18.ttf", "\u0F56\u0F66\u0F92\u0FB2\u0F74\u0F56\u0F66 \u0F62\u0FAB\u0F7C\u0F44"},
    {"revoke/add_in16.ttf", "\u1019\u1004\u103A\u1039\u1002\u101C\u102C \u1000\u103C\u102D\u102F"},
    {"revoke/add_in9.ttf", "\u0E1B\u0E0F\u0E34\u0E1A\u0E31\u0E15\u0E34 \u0E0E\u0E35\u0E01\u0E32 \u0E1B\u0E35\u0E48"},
    {"revoke/add_in15.ttf", "\u0EAB\u0EBC\u0EB4\u0EC9\u0E99 \u0EC0\u0E81\u0EA1 \u0E9B\u0EB5\u0EC8"},
    {"revoke/add_in29.ttf", "\u0915\u0943\u092A\u092F\u093E \u0939\u094D\u0930\u0942"},
};

// Each script's line holds its marks and stacks: the label's picture has all the ink the font
// draws for the text, and none reaches its top or bottom row, where the next would be cut.
TEST_F(LabelTest, NoScriptIsCutByItsLine) {
    for (const auto& c : kScriptSamples) {
        Label* l = Label::createWithTTF(c.text, c.font, 40);
        Texture2D* tex = l->getTextTexture();
        ASSERT_NE(tex, nullptr) << c.font;
        for (int y : {0, tex->getPixelsHigh() - 1}) {
            int ink = 0;
            for (int x = 0; x < tex->getPixelsWide(); ++x) ink += tex->getPixels()[y * tex->getPitch() + x * 4 + 3] > 0;
            EXPECT_EQ(ink, 0) << c.font << " row " << y;
        }
        TTF_Font* font = FontCache::getInstance()->getFont(c.font, 40);
        FontCache::prepareShaping(font, c.text);
        SDL_Surface* whole = TTF_RenderUTF8_Blended(font, c.text, SDL_Color{255, 255, 255, 255});
        ASSERT_NE(whole, nullptr);
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(whole, SDL_PIXELFORMAT_RGBA32, 0);
        int drawn = 0;
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x) drawn += static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3] > 128;
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(whole);
        EXPECT_EQ(inkFrom(l, 0), drawn) << c.font;
    }
}

// The pixels of a text drawn by the font alone, shaped as the given script.
std::vector<uint8_t> drawnAs(const char* fontFile, const char* text, const char* script) {
    TTF_Font* font = FontCache::getInstance()->getFont(fontFile, 40);
    TTF_SetFontScriptName(font, script);
    SDL_Surface* raw = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
    std::vector<uint8_t> alpha;
    if (raw == nullptr) return alpha;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) alpha.push_back(static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3]);
    SDL_FreeSurface(s);
    SDL_FreeSurface(raw);
    return alpha;
}

// Each script whose marks need their own rules is shaped by them: what a label draws differs
// from the same text shaped as common script.
TEST_F(LabelTest, EachScriptIsShapedByItsOwnRules) {
    for (const auto& c : kScriptSamples) {
        const char* script = shapingScript(c.text);
        EXPECT_NE(drawnAs(c.font, c.text, script), drawnAs(c.font, c.text, "Zyyy")) << c.font << " " << script;
    }
}

// Bad text is drawn, never a crash: broken bytes become U+FFFD and a word wider than the line
// is cut between its characters, none cut inside.
TEST_F(LabelTest, BrokenTextAndLongWordsAreDrawn) {
    const std::string broken[] = {"ab\xE3\x81", "a\xED\xA0\x80z", "\xFF\xFE\xFD", "\xF4\x90\x80\x80 x"};
    for (const auto& text : broken) {
        Label* l = Label::createWithTTF(text, kFont, 24);
        l->setMaxLineWidth(20);
        EXPECT_EQ(l->getString(), text);
        EXPECT_GT(l->getStringNumLines(), 0);
        for (const auto& line : l->getLines()) EXPECT_TRUE(isValidUtf8(line)) << text;
        EXPECT_NE(l->getTextTexture(), nullptr);
    }
    Label* thai = Label::createWithTTF("\u0E2A\u0E30\u0E2A\u0E21\u0E40\u0E2B\u0E23\u0E35\u0E22\u0E0D",
                                       "revoke/add_in9.ttf", 30);
    const float whole = thai->getContentSize().width;
    thai->setMaxLineWidth(whole * 0.7f);
    // Two words; the line breaks between them.
    ASSERT_EQ(thai->getStringNumLines(), 2);
    EXPECT_EQ(thai->getLines()[0], "\u0E2A\u0E30\u0E2A\u0E21");
    thai->setMaxLineWidth(4);
    std::string joined;
    for (const auto& line : thai->getLines()) {
        EXPECT_TRUE(characterOffsets(line).empty()) << "one character a line";
        joined += line;
    }
    EXPECT_EQ(joined, thai->getString());
}

// In a box of fixed height a word wider than the box ends in an ellipsis on one line, the words
// after it wrapping as before; the cut keeps a letter's marks.
TEST_F(LabelTest, AWordWiderThanAFixedBoxEndsInAnEllipsis) {
    struct Case {
        const char* text;
        const char* font;
        float width;
        const char* first;  // the first line's start, before its ellipsis
        size_t lines;
    };
    const Case cases[] = {
        {"Superlongwordwithoutend", kFont, 80, "Sup", 1},
        {"Superlongwordwithoutend next", kFont, 80, "Sup", 2},
        // Two Thai words, each wider than the box.
        {"\u0E2A\u0E30\u0E2A\u0E21\u0E40\u0E2B\u0E23\u0E35\u0E22\u0E0D", "revoke/add_in9.ttf", 45, "\u0E2A", 2},
        {"W", kFont, 1, "", 1},
    };
    for (const Case& c : cases) {
        Label* l = Label::createWithTTF(c.text, c.font, 24);
        l->setDimensions(c.width, 60);
        ASSERT_EQ(l->getLines().size(), c.lines) << c.text;
        const std::string& line = l->getLines()[0];
        EXPECT_EQ(line.rfind(c.first, 0), 0u) << line;
        EXPECT_EQ(line.substr(line.size() - 3), "\u2026") << line;
        EXPECT_TRUE(isValidUtf8(line));
        EXPECT_NE(l->getTextTexture(), nullptr);
        if (c.lines == 2 && c.font == kFont) { EXPECT_EQ(l->getLines()[1], "next"); }
        if (std::string(c.text).size() > 3) {
            EXPECT_LT(line.size(), std::string(c.text).size()) << "the word is cut";
        }
    }
}

// Japanese wraps by its own rules once the label is told its language.
TEST_F(LabelTest, WrapsByTheLabelsLanguage) {
    Label* l = Label::createWithTTF("\u30BF\u30C3\u30D7\u3057\u3066", "revoke/add_in4.ttf", 30);
    const float whole = l->getContentSize().width;
    l->setMaxLineWidth(whole * 0.7f);
    l->setLineBreakLocale("ja");
    ASSERT_GE(l->getStringNumLines(), 2);
    EXPECT_EQ(l->getLines()[0], "\u30BF\u30C3\u30D7") << "a katakana word stays whole";
    for (const auto& line : l->getLines()) EXPECT_NE(line.rfind("\u30C3", 0), 0u) << "no line starts with a small kana";
}

class BMFontTest : public LabelTest {
protected:
    // A font with two glyphs, "1" (solid white 10x20) and "7" (10x20), on one page.
    std::string writeFont() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        const std::string png = tmp.file("digits.png");
        EXPECT_EQ(IMG_SavePNG(s, png.c_str()), 0);
        SDL_FreeSurface(s);
        return tmp.write("digits.fnt",
                         "info face=\"Digits\" size=20\n"
                         "common lineHeight=24 base=20 scaleW=32 scaleH=32 pages=1\n"
                         "page id=0 file=\"digits.png\"\n"
                         "chars count=2\n"
                         "char id=49 x=0 y=0 width=10 height=20 xoffset=1 yoffset=2 xadvance=12 page=0\n"
                         "char id=55 x=12 y=0 width=10 height=20 xoffset=0 yoffset=2 xadvance=11 page=0\n"
                         "kernings count=1\n"
                         "kerning first=49 second=55 amount=-2\n");
    }
    TempDir tmp;
};

TEST_F(BMFontTest, LaysOutGlyphsFromTheFontFile) {
    const std::string fnt = writeFont();
    LabelBMFont* l = LabelBMFont::create("117\n7", fnt);
    ASSERT_TRUE(l->isBitmapFontLoaded());
    // 12 + 12 - 2 + 11 on the first line; two lines of 24.
    EXPECT_EQ(l->getContentSize(), Size(33, 48));
    EXPECT_EQ(l->getStringNumLines(), 2);
    NullRenderer r;
    draw(r, l);
    ASSERT_EQ(r.count(DrawKind::TexturedQuad), 4u);
    // The first glyph sits at its offset below the top of the first line.
    l->setAnchorPoint(Vec2::ZERO);
    draw(r, l);
    const RenderCommand& g = r.getLastFrame()[0];
    EXPECT_FLOAT_EQ(g.quad[0].x, 1);
    EXPECT_FLOAT_EQ(g.quad[3].y, 48 - 2);
    EXPECT_FLOAT_EQ(g.quad[0].y, 48 - 22);
}

TEST_F(BMFontTest, MissingFontStillShowsTheDigitsInTheDefaultFont) {
    const std::string broken = tmp.write("empty.fnt", "info face=\"x\"\n");
    const Size expected = Label::createWithTTF("1234", FontCache::kDefaultFontFile, LabelBMFont::kFallbackFontSize)
                              ->getContentSize();
    for (const std::string& file : {std::string("fonts/none.fnt"), broken}) {
        LabelBMFont* l = LabelBMFont::create("1234", file);
        EXPECT_FALSE(l->isBitmapFontLoaded()) << file;
        EXPECT_EQ(l->getContentSize(), expected) << file;
        NullRenderer r;
        draw(r, l);
        EXPECT_EQ(r.count(DrawKind::TexturedQuad), 1u) << file;
    }
}

}  // namespace
