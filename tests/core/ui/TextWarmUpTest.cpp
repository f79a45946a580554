#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/LabelText.h"
#include "core/Language.h"
#include "core/ui/TextWarmUp.h"
#include "engine/label/FontCache.h"
#include "engine/label/Label.h"
#include "engine/layout/CSLoader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "names/PoolNames.h"
#include "support/SceneFixture.h"

namespace {

class TextWarmUpTest : public SceneTest {
protected:
    // Frames until the texts are loaded; false when they never are.
    bool warm(const std::vector<ui::ScreenText>& texts, int maxFrames = 6000) {
        for (int i = 0; i < maxFrames && !ui::textsWarmed(texts); ++i) frames(1);
        return ui::textsWarmed(texts);
    }
};

// A label's measure and picture: what the player sees of it.
struct Drawn {
    float width = 0, height = 0;
    std::vector<uint8_t> pixels;
    bool operator==(const Drawn&) const = default;
};

Drawn draw(const std::string& text, float size) {
    engine::Label* label = engine::Label::createWithTTF(text, getLanguageFontFile(text), size);
    Drawn d{label->getContentSize().width, label->getContentSize().height, {}};
    if (engine::Texture2D* t = label->getTextTexture()) {
        const uint8_t* p = t->getPixels();
        d.pixels.assign(p, p + static_cast<size_t>(t->getPitch()) * static_cast<size_t>(t->getPixelsHigh()));
    }
    return d;
}

// Loading a screen's glyphs ahead draws every text of it, in every size of its labels and in
// every script, to the pixel as a cold start draws it.
TEST_F(TextWarmUpTest, WarmedTextsMeasureAndDrawAsTheyDoCold) {
    const std::vector<float> sizes = engine::CSLoader::textFontSizes(getPoolString(pool::farm_pass_csb));
    ASSERT_GE(sizes.size(), 3u);
    constexpr int kRow = 131;
    for (int language : {0, 4, 9, 12, 29}) {
        setLanguage(language);
        const std::string text = getStringById(kRow);
        ASSERT_FALSE(text.empty()) << language;
        std::vector<Drawn> cold;
        engine::FontCache::destroyInstance();
        for (float size : sizes) cold.push_back(draw(text + " 0123", size));
        engine::FontCache::destroyInstance();
        std::vector<ui::ScreenText> texts;
        ui::addLayoutTexts(texts, pool::farm_pass_csb, {kRow});
        ui::warmUpTexts(scene, texts);
        ASSERT_TRUE(warm(texts)) << language;
        for (size_t i = 0; i < sizes.size(); ++i)
            EXPECT_TRUE(draw(text + " 0123", sizes[i]) == cold[i]) << "language " << language << ", size " << sizes[i];
    }
}

// Two warm-ups started together do not both work in one frame: the second waits for the first.
TEST_F(TextWarmUpTest, WarmUpsStartedTogetherTakeTurns) {
    std::vector<ui::ScreenText> first, second;
    ui::addLayoutTexts(first, pool::farm_pass_csb, {128, 129, 130, 131});
    second.push_back({pool::farm_pass_csb, {}, "7"});
    ui::warmUpTexts(scene, first);
    ui::warmUpTexts(scene, second);
    for (int i = 0; i < 6000 && !ui::textsWarmed(first); ++i) {
        frames(1);
        ASSERT_FALSE(ui::textsWarmed(second)) << "frame " << i;
    }
    ASSERT_TRUE(ui::textsWarmed(first));
    EXPECT_TRUE(warm(second));
}

// A warm-up that goes first works before one started earlier, which waits for it; one a frame
// still, and the first leaving (its owner gone) lets the other go on.
TEST_F(TextWarmUpTest, AWarmUpThatGoesFirstWorksBeforeTheOthersAndOneAFrame) {
    for (bool ownerLeaves : {false, true}) {
        engine::FontCache::destroyInstance();
        std::vector<ui::ScreenText> early, urgent;
        early.push_back({pool::farm_pass_csb, {}, ownerLeaves ? "Quest 8" : "Quest 6"});
        urgent.push_back({pool::farm_pass_csb, {}, ownerLeaves ? "Pass 9" : "Pass 5"});
        ui::warmUpTexts(scene, early);
        engine::Node* owner = engine::Node::create();
        scene->addChild(owner);
        ui::warmUpTextsFirst(owner, urgent);
        int frame = 0;
        for (; frame < 6000 && !ui::textsWarmed(urgent); ++frame) {
            if (ownerLeaves && frame == 3) {
                owner->removeFromParent();
                break;
            }
            const engine::FontCache::Loads before = engine::FontCache::getInstance()->loads();
            frames(1);
            ASSERT_FALSE(ui::textsWarmed(early)) << "frame " << frame;
            // One piece a frame: a face opens alone.
            EXPECT_LE(engine::FontCache::getInstance()->loads().faces - before.faces, 1u) << "frame " << frame;
        }
        EXPECT_EQ(ui::textsWarmed(urgent), !ownerLeaves);
        EXPECT_TRUE(warm(early)) << (ownerLeaves ? "the first's owner left" : "the first is done");
    }
}

// A file's label sizes, read with no node built; a missing file has none.
TEST_F(TextWarmUpTest, LayoutTextSizesAreTheFilesOwnDistinctSizesSmallestFirst) {
    const std::vector<float> sizes = engine::CSLoader::textFontSizes(getPoolString(pool::farm_pass_csb));
    ASSERT_FALSE(sizes.empty());
    for (size_t i = 1; i < sizes.size(); ++i) EXPECT_LT(sizes[i - 1], sizes[i]);
    EXPECT_TRUE(engine::CSLoader::textFontSizes("no_such_layout.csb").empty());
}

}  // namespace
