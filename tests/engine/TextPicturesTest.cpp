#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Ref.h"
#include "engine/label/FontCache.h"
#include "engine/label/Label.h"
#include "engine/label/TextPictures.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr const char* kFont = "revoke/add_inall_west.ttf";

class TextPicturesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
        ASSERT_TRUE(FontCache::getInstance()->isFontAvailable(kFont)) << "asset fonts not built";
    }
};

std::vector<uint8_t> pixelsOf(Texture2D* tex) {
    std::vector<uint8_t> out;
    if (tex == nullptr) return out;
    for (int y = 0; y < tex->getPixelsHigh(); ++y) {
        const uint8_t* row = tex->getPixels() + y * tex->getPitch();
        out.insert(out.end(), row, row + tex->getPixelsWide() * 4);
    }
    return out;
}

Label* label(const std::string& text, float size = 30, Size box = Size::ZERO,
             TextHAlignment h = TextHAlignment::LEFT) {
    return Label::createWithTTF(text, kFont, size, box, h, TextVAlignment::TOP);
}

// A label finds the picture an earlier one drew of the same text the same way, with the pixels
// it would have drawn itself; anything that moves a pixel gives a picture of its own.
TEST_F(TextPicturesTest, LabelsDrawingTheSameShareOnePictureWithItsPixels) {
    const std::vector<uint8_t> alone = pixelsOf(label("Buy 2 for $4.99\nToday")->getTextTexture());
    ASSERT_FALSE(alone.empty());
    resetEngine();
    FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);

    Label* first = label("Buy 2 for $4.99\nToday");
    Texture2D* picture = first->getTextTexture();
    Label* tinted = label("Buy 2 for $4.99\nToday");
    tinted->setTextColor(Color4B(255, 0, 0, 255));  // colour is applied when drawing
    EXPECT_EQ(tinted->getTextTexture(), picture);
    EXPECT_EQ(pixelsOf(picture), alone);

    struct Case {
        const char* what;
        Label* other;
    };
    const Case differ[] = {
        {"another text", label("Buy 2 for $4.98\nToday")},
        {"another size", label("Buy 2 for $4.99\nToday", 31)},
        {"a box", label("Buy 2 for $4.99\nToday", 30, Size(400, 90))},
        {"wrapped in a box", label("Buy 2 for $4.99\nToday", 30, Size(120, 0))},
        {"centred", label("Buy 2 for $4.99\nToday", 30, Size::ZERO, TextHAlignment::CENTER)},
    };
    for (const Case& c : differ) EXPECT_NE(c.other->getTextTexture(), picture) << c.what;
    // Centred and left-aligned lines of unequal widths lie differently in the same picture size.
    Label* left = label("wide line here\nab", 30, Size(300, 0));
    Label* centred = label("wide line here\nab", 30, Size(300, 0), TextHAlignment::CENTER);
    EXPECT_NE(pixelsOf(left->getTextTexture()), pixelsOf(centred->getTextTexture()));
}

// A shared picture is never drawn over: a label whose text changes gets another, and the label
// still showing the old text keeps its pixels.
TEST_F(TextPicturesTest, AChangedTextLeavesTheSharedPictureAsItWas) {
    Label* a = label("Level 12");
    Label* b = label("Level 12");
    Texture2D* shared = a->getTextTexture();
    ASSERT_EQ(b->getTextTexture(), shared);
    const std::vector<uint8_t> before = pixelsOf(shared);
    b->setString("Level 13");
    EXPECT_NE(b->getTextTexture(), shared);
    EXPECT_EQ(a->getTextTexture(), shared);
    EXPECT_EQ(pixelsOf(shared), before);
}

// A clock or a counter changes its text every second: it adds one picture to the store, not one a
// tick, and pictures no label holds go above the budget, so the store stays within it.
TEST_F(TextPicturesTest, TickingTextsAndManyScreensStayWithinTheBudget) {
    TextPictures* pictures = TextPictures::getInstance();
    Label* clock = label("00:00:00");
    clock->getTextTexture();
    const size_t counted = pictures->count();
    for (int s = 1; s < 200; ++s) {
        clock->setString("00:0" + std::to_string(s / 60) + ":" + std::to_string(10 + s % 50));
        ASSERT_NE(clock->getTextTexture(), nullptr);
    }
    EXPECT_EQ(pictures->count(), counted);

    // Large pictures, each screen's labels let go once drawn: 60 of them are well over the budget.
    AutoreleasePool::getInstance().clear();
    for (int screen = 0; screen < 60; ++screen) {
        ASSERT_NE(label("Screen " + std::to_string(screen), 30, Size(640, 120))->getTextTexture(), nullptr);
        AutoreleasePool::getInstance().clear();
    }
    EXPECT_LE(pictures->bytes(), TextPictures::kBudgetBytes);
    // The latest is still there: the next label that shows it draws nothing.
    const size_t kept = pictures->count();
    const size_t bytes = pictures->bytes();
    ASSERT_NE(label("Screen 59", 30, Size(640, 120))->getTextTexture(), nullptr);
    EXPECT_EQ(pictures->count(), kept);
    EXPECT_EQ(pictures->bytes(), bytes);
}

// New fallback fonts draw a text the label font lacks otherwise: no label takes a picture drawn
// with the old ones.
TEST_F(TextPicturesTest, NewFallbackFontsDrawTheTextAgain) {
    constexpr const char* kKorean = "revoke/add_in5.ttf";
    const char* hangul = "\uD55C\uAD6D\uC5B4";
    // In a box, so both pictures have one size whatever the glyphs' widths.
    Label* boxes = label(hangul, 40, Size(300, 60));
    const std::vector<uint8_t> without = pixelsOf(boxes->getTextTexture());
    FontCache::getInstance()->setFallbackFonts({kKorean});
    Label* drawn = label(hangul, 40, Size(300, 60));
    EXPECT_NE(drawn->getTextTexture(), boxes->getTextTexture());
    EXPECT_NE(pixelsOf(drawn->getTextTexture()), without);
}

}  // namespace
