#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/LayerWin.h"
#include "core/HomeHooks.h"
#include "core/Language.h"
#include "core/LanguageIndex.h"
#include "core/Utf8.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Text.h"
#include "app/GameApplication.h"
#include "core/GameClock.h"
#include "home/SceneHome.h"
#include "names/KeyNames.h"
#include "host/PlatformHost.h"
#include "host/TestHost.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"
#include "support/TranslatedScreens.h"

namespace fs = std::filesystem;

namespace {

const char* kOneFree = "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":0,\"y\":100,\"z\":1}]";
// A code point no font has: drawn, it is the font's missing-glyph box.
const char* kNoGlyph = "\xEE\x80\x80";

bool shown(engine::Node* node) {
    for (; node != nullptr; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

bool sameAlpha(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            Uint8 r, g, b1, alphaA, alphaB;
            SDL_GetRGBA(static_cast<Uint32*>(a->pixels)[y * a->pitch / 4 + x], a->format, &r, &g, &b1, &alphaA);
            SDL_GetRGBA(static_cast<Uint32*>(b->pixels)[y * b->pitch / 4 + x], b->format, &r, &g, &b1, &alphaB);
            if (alphaA != alphaB) return false;
        }
    return true;
}

// Screens drawn offscreen in a language, saved under the build folder and checked by their pixels.
class TranslatedScreenshot : public TableTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        TableTest::SetUp();
        // The sprite sheet and the tables, as start-up loads them.
        GameApplication::setUpAssets();
        host::setCurrentHost(&host_);
        ASSERT_EQ(TTF_Init(), 0);
        language_ = languageIndexForCode(GetParam());
        setLanguage(language_);
    }
    void TearDown() override {
        TTF_Quit();
        host::setCurrentHost(nullptr);
        TableTest::TearDown();
    }

    // Draws the next frame, the only one drawn, and saves it.
    void shoot(const std::string& screen) {
        auto renderer = std::make_unique<engine::SoftwareRenderer>(1280, 720);
        canvas_ = renderer.get();
        director()->setRenderer(std::move(renderer));
        frames(1);
        const fs::path dir = fs::path(PEAKS_BINARY_DIR) / "screenshots";
        fs::create_directories(dir);
        EXPECT_TRUE(canvas_->savePNG((dir / (screen + "_" + GetParam() + ".png")).string()));
    }

    // Pixels near the label's colour inside its box on the screen.
    int inkOf(engine::ui::Text* text) {
        const engine::Rect box = text->getBoundingBox();
        engine::Node* parent = text->getParent();
        const engine::Vec2 a = parent->convertToWorldSpace(engine::Vec2(box.getMinX(), box.getMinY()));
        const engine::Vec2 b = parent->convertToWorldSpace(engine::Vec2(box.getMaxX(), box.getMaxY()));
        const engine::Color4B want = text->getTextColor();
        int ink = 0;
        for (int y = std::max(0, int(720 - std::max(a.y, b.y))); y < std::min(720, int(720 - std::min(a.y, b.y))); ++y)
            for (int x = std::max(0, int(std::min(a.x, b.x))); x < std::min(1280, int(std::max(a.x, b.x))); ++x) {
                const engine::Color4B c = canvas_->getPixel(x, y);
                ink += std::abs(c.r - want.r) < 40 && std::abs(c.g - want.g) < 40 && std::abs(c.b - want.b) < 40;
            }
        return ink;
    }

    // The characters of the label's text drawn alone in its font, each compared with the
    // font's missing-glyph box; returns those that draw as the box.
    std::string boxedCharacters(engine::ui::Text* text) {
        const fs::path font = fs::path(PEAKS_ASSET_DIR) / text->getFontName();
        TTF_Font* f = TTF_OpenFont(font.string().c_str(), static_cast<int>(text->getFontSize()));
        if (f == nullptr) return "(no font " + text->getFontName() + ")";
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* box = TTF_RenderUTF8_Blended(f, kNoGlyph, white);
        std::string boxed;
        std::vector<char32_t> codePoints;
        decodeUtf8(text->getString(), codePoints);
        for (char32_t c : std::set<char32_t>(codePoints.begin(), codePoints.end())) {
            if (c <= 0x20) continue;
            SDL_Surface* glyph = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(c), white);
            if (glyph == nullptr || sameAlpha(glyph, box)) {
                char name[16];
                std::snprintf(name, sizeof name, "U+%04X ", static_cast<unsigned>(c));
                boxed += name;
            }
            SDL_FreeSurface(glyph);
        }
        SDL_FreeSurface(box);
        TTF_CloseFont(f);
        return boxed;
    }

    // Every shown text of the screen (the running scene unless named) is drawn, and drawn with real glyphs.
    void checkTexts(int expectedTexts, engine::Node* screen = nullptr) {
        std::vector<engine::ui::Text*> texts;
        collectTexts(screen != nullptr ? screen : director()->getRunningScene(), texts);
        int checked = 0;
        for (engine::ui::Text* text : texts) {
            if (text->getString().empty() || !shown(text)) continue;
            ++checked;
            EXPECT_GT(inkOf(text), 15) << "\"" << text->getString() << "\" is not on the screen";
            EXPECT_EQ(boxedCharacters(text), "") << "\"" << text->getString() << "\" in " << text->getFontName();
        }
        EXPECT_GE(checked, expectedTexts);
    }

    host::TestHost host_;
    engine::SoftwareRenderer* canvas_ = nullptr;
    int language_ = 0;
};

TEST_P(TranslatedScreenshot, HomeScreen) {
    setCurrentLevel(128);
    // Today's daily reward already claimed: the home itself, with no popup over it.
    setIntValue(keys::daily_time_day, getDayOfYear());
    // The home by itself: the queue's feature popups (sales, piggy bank) stay out.
    homeHooks().popups = {};
    director()->runWithScene(SceneHome::createScene());
    seconds(1);
    shoot("home");
    checkTexts(1);
}

TEST_P(TranslatedScreenshot, WonLayer) {
    writeLevel(12, levelJson(kOneFree, 3));
    LayerCardTable* t = start(12);
    ASSERT_NE(t, nullptr);
    NodeCard* card = tableNodes(t).front();
    wasteNodes(t).back()->setNumberAndSuit((card->cardData.num + 12) % 13, 0);
    t->onCardTapped(card);
    LayerWin* won = nullptr;
    for (int i = 0; i < 60 * 10 && won == nullptr; ++i) {
        frames(1);
        won = dynamic_cast<LayerWin*>(scene_->gameLayer->getChildByName(LayerWin::nodeName()));
    }
    ASSERT_NE(won, nullptr);
    // The panel comes in after its delay and runs its opening.
    seconds(LayerWin::kPanelDelaySeconds + 1.5f);
    shoot("won");
    // The HUD lies dimmed under the layer.
    checkTexts(7, won);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedScreenshot, ::testing::Values("ja", "th", "ru"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
