#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/LayerWin.h"
#include "core/HomeHooks.h"
#include "core/LevelWonHooks.h"
#include "core/Language.h"
#include "core/LanguageIndex.h"
#include "core/LanguageRedraw.h"
#include "core/Utf8.h"
#include "core/settings/LayerLanguages.h"
#include "engine/label/FontCache.h"
#include "engine/label/TextBreaks.h"
#include "engine/label/TextRuns.h"
#include "engine/layout/ComExtensionData.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Text.h"
#include "app/GameApplication.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/dreamjackpot/jackpot/GameJackpot.h"
#include "events/tickets/jigsaw/Jigsaw.h"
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

    // Draws the next frame, the only one drawn, and saves it unless told not to.
    void shoot(const std::string& screen, bool save = true) {
        auto renderer = std::make_unique<engine::SoftwareRenderer>(1280, 720);
        canvas_ = renderer.get();
        director()->setRenderer(std::move(renderer));
        frames(1);
        const fs::path dir = fs::path(PEAKS_BINARY_DIR) / "screenshots";
        fs::create_directories(dir);
        if (save) {
            EXPECT_TRUE(canvas_->savePNG((dir / (screen + "_" + GetParam() + ".png")).string()));
        }
    }

    // Whether the label's ink touches the screen's outer rows or columns, where it would be cut.
    bool inkAtScreenEdge(engine::ui::Text* text) {
        const engine::Rect box = screenBox(text);
        const engine::Color4B want = text->getTextColor();
        auto ink = [&](int x, int y) {
            const engine::Color4B c = canvas_->getPixel(x, y);
            return std::abs(c.r - want.r) < 40 && std::abs(c.g - want.g) < 40 && std::abs(c.b - want.b) < 40;
        };
        const int x0 = std::max(0, int(box.getMinX())), x1 = std::min(1279, int(box.getMaxX()));
        const int y0 = std::max(0, int(720 - box.getMaxY())), y1 = std::min(719, int(720 - box.getMinY()));
        for (int x = x0; x <= x1; ++x)
            if ((box.getMaxY() > 720 && ink(x, 0)) || (box.getMinY() < 0 && ink(x, 719))) return true;
        for (int y = y0; y <= y1; ++y)
            if ((box.getMinX() < 0 && ink(0, y)) || (box.getMaxX() > 1280 && ink(1279, y))) return true;
        return false;
    }

    // Rows of the screen with ink of the label in them: how tall its letters are drawn.
    int inkRows(engine::ui::Text* text) {
        const engine::Rect box = screenBox(text);
        const engine::Color4B want = text->getTextColor();
        int rows = 0;
        for (int y = std::max(0, int(720 - box.getMaxY())); y < std::min(720, int(720 - box.getMinY())); ++y) {
            int ink = 0;
            for (int x = std::max(0, int(box.getMinX())); x < std::min(1280, int(box.getMaxX())); ++x) {
                const engine::Color4B c = canvas_->getPixel(x, y);
                ink += std::abs(c.r - want.r) < 40 && std::abs(c.g - want.g) < 40 && std::abs(c.b - want.b) < 40;
            }
            rows += ink > 0;
        }
        return rows;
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

    // The characters of the label's text drawn alone in the font the label draws them with (its
    // own, or the fallback that holds them), each compared with that font's missing-glyph box;
    // returns those that draw as the box.
    std::string boxedCharacters(engine::ui::Text* text) {
        const int px = engine::labelPixelSize(text->getFontSize());
        TTF_Font* own = engine::FontCache::getInstance()->getFont(text->getFontName(), px);
        if (own == nullptr) return "(no font " + text->getFontName() + ")";
        const SDL_Color white{255, 255, 255, 255};
        std::string boxed;
        const std::string valid = engine::validUtf8(text->getString());
        std::vector<engine::TextRun> runs;
        engine::splitRuns(own, px, valid, runs);
        for (const engine::TextRun& run : runs) {
            SDL_Surface* box = TTF_RenderUTF8_Blended(run.font, kNoGlyph, white);
            std::vector<char32_t> codePoints;
            decodeUtf8(valid.substr(run.begin, run.end - run.begin), codePoints);
            for (char32_t c : std::set<char32_t>(codePoints.begin(), codePoints.end())) {
                if (c <= 0x20) continue;
                SDL_Surface* glyph = TTF_RenderGlyph32_Blended(run.font, static_cast<Uint32>(c), white);
                if (glyph == nullptr || sameAlpha(glyph, box)) {
                    char name[16];
                    std::snprintf(name, sizeof name, "U+%04X ", static_cast<unsigned>(c));
                    boxed += name;
                }
                SDL_FreeSurface(glyph);
            }
            SDL_FreeSurface(box);
        }
        return boxed;
    }

    // A label of a scrolling list that lies outside the list's view.
    bool scrolledAway(engine::ui::Text* text) {
        for (engine::Node* n = text->getParent(); n != nullptr; n = n->getParent())
            if (auto* view = dynamic_cast<engine::ui::ScrollView*>(n)) {
                const engine::Rect box = view->getBoundingBox();
                engine::Node* parent = view->getParent();
                const engine::Vec2 a = parent->convertToWorldSpace(engine::Vec2(box.getMinX(), box.getMinY()));
                const engine::Vec2 b = parent->convertToWorldSpace(engine::Vec2(box.getMaxX(), box.getMaxY()));
                const engine::Rect onScreen = screenBox(text);
                return onScreen.getMinY() < std::min(a.y, b.y) || onScreen.getMaxY() > std::max(a.y, b.y);
            }
        return false;
    }

    // Where a label is drawn on the screen.
    engine::Rect screenBox(engine::ui::Text* text) {
        const engine::Rect box = text->getBoundingBox();
        engine::Node* parent = text->getParent();
        const engine::Vec2 a = parent->convertToWorldSpace(engine::Vec2(box.getMinX(), box.getMinY()));
        const engine::Vec2 b = parent->convertToWorldSpace(engine::Vec2(box.getMaxX(), box.getMaxY()));
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }

    // Every shown text of the screen (the running scene unless named) is drawn, and drawn with real glyphs.
    std::set<engine::ui::Text*> checkTexts(int expectedTexts, engine::Node* screen = nullptr) {
        std::set<engine::ui::Text*> seen;
        std::vector<engine::ui::Text*> texts;
        collectTexts(screen != nullptr ? screen : director()->getRunningScene(), texts);
        int checked = 0;
        for (engine::ui::Text* text : texts) {
            if (text->getString().empty() || !shown(text) || scrolledAway(text)) continue;
            ++checked;
            seen.insert(text);
            EXPECT_GT(inkOf(text), 15) << "\"" << text->getString() << "\" is not on the screen";
            EXPECT_EQ(boxedCharacters(text), "") << "\"" << text->getString() << "\" in " << text->getFontName();
            // Not cut: no ink of the text reaches the edge of the screen, and it fits the box its
            // layout gives it.
            EXPECT_FALSE(inkAtScreenEdge(text)) << "\"" << text->getString() << "\" runs off the screen";
            float boxW = 0, boxH = 0;
            if (parseLabelBox(engine::getCustomProperty(text), boxW, boxH) && boxW > 0) {
                const engine::Size size = text->getAutoRenderSize();
                EXPECT_LE(size.width * text->getScaleX(), boxW * 1.3f + 1) << "\"" << text->getString() << "\" is wider than its box";
            }
            // A translated language shows no English text from the tables.
            const int id = rememberedTextId(text);
            if (id >= 0 && isTranslated() && !hasOwnText(id, language_) && !isWesternDigits(getStringById(id, 0)))
                ADD_FAILURE() << "\"" << text->getString() << "\" (text " << id << ") is English";
        }
        EXPECT_GE(checked, expectedTexts);
        return seen;
    }

    bool isTranslated() const {
        const auto translated = translatedLanguages();
        return std::find(translated.begin(), translated.end(), language_) != translated.end() && language_ != 0;
    }
    static bool isWesternDigits(const std::string& text) {
        return std::none_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    }

    // Wins a one-card level (its stock cascading) and waits for the won layer; null when it never shows.
    LayerWin* winLevel(int level) {
        writeLevel(level, levelJson(kOneFree, 3));
        LayerCardTable* t = start(level);
        if (t == nullptr) return nullptr;
        NodeCard* card = tableNodes(t).front();
        wasteNodes(t).back()->setNumberAndSuit((card->cardData.num + 12) % 13, 0);
        t->onCardTapped(card);
        LayerWin* won = nullptr;
        for (int i = 0; i < 60 * 10 && won == nullptr; ++i) {
            frames(1);
            won = dynamic_cast<LayerWin*>(scene_->gameLayer->getChildByName(LayerWin::nodeName()));
        }
        return won;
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
    LayerWin* won = winLevel(12);
    ASSERT_NE(won, nullptr);
    // The panel comes in after its delay and runs its opening.
    seconds(LayerWin::kPanelDelaySeconds + 1.5f);
    shoot("won");
    // The HUD lies dimmed under the layer.
    checkTexts(7, won);
}

// With the merge season and three calendar events running, their panels stack beside the
// layer's, each title on its ribbon.
TEST_P(TranslatedScreenshot, WonLayerWithEventPanels) {
    constexpr int kMergeLevel = 30;
    peaks::levelWonHooks().beforeWinLayer = {};
    setCurrentLevel(kMergeLevel);
    for (auto run : {board::AsiaJourney::setEndTime, jackpot::GameJackpot::setEndTime, tickets::Jigsaw::setEndTime})
        run(getNowSecs() + 5000);
    LayerWin* won = winLevel(kMergeLevel);
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->eventPanels.size(), 4u);
    seconds(LayerWin::kPanelDelaySeconds + 1.5f);
    shoot("won_panels");
    checkTexts(7 + 4 * 2, won);
}

TEST_P(TranslatedScreenshot, LevelStartPopup) {
    auto* scene = engine::Scene::create();
    engine::Node* popup = levelStartPopup(12, false);
    scene->addChild(popup);
    director()->runWithScene(scene);
    seconds(1);
    shoot("level_start");
    checkTexts(5, popup);
}

// Every language's name is drawn in full in the list, whatever the current language, and the
// names written in the Tibetan script stand as tall as the others.
TEST_P(TranslatedScreenshot, LanguageList) {
    auto* scene = engine::Scene::create();
    auto* list = LayerLanguages::create();
    ASSERT_NE(list, nullptr);
    scene->addChild(list);
    director()->runWithScene(scene);
    seconds(1);
    auto* view = dynamic_cast<engine::ui::ScrollView*>(list->buttons[0]->getParent()->getParent());
    ASSERT_NE(view, nullptr);
    std::map<engine::ui::Text*, int> seen;
    // Scrolled down in steps of about a row, each name is seen whole at least once.
    constexpr int kSteps = 12;
    for (int step = 0; step <= kSteps; ++step) {
        view->jumpToPercentVertical(step * 100.0f / kSteps);
        const bool keep = step == 0 || step == kSteps;
        shoot(step == 0 ? "languages" : "languages_end", keep);
        for (engine::ui::Text* text : checkTexts(4, list)) seen[text] = inkRows(text);
    }
    // Measured against "English", whose letters reach both above and below the line.
    int tibetan = 1000;
    const int english = seen[list->buttons[0]->getChildByName<engine::ui::Text*>("name")];
    for (int b = 0; b < LayerLanguages::kButtons; ++b) {
        auto* name = list->buttons[b] != nullptr ? list->buttons[b]->getChildByName<engine::ui::Text*>("name") : nullptr;
        ASSERT_NE(name, nullptr) << b;
        ASSERT_TRUE(seen.count(name)) << name->getString() << " was never checked on the screen";
        const int language = LayerLanguages::languageOfButton(b);
        if (language == 18 || language == 28) tibetan = std::min(tibetan, seen[name]);
    }
    EXPECT_GE(tibetan * 10, english * 9) << "the Tibetan and Dzongkha names are drawn small: " << tibetan << " rows, English "
                                         << english;
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedScreenshot,
                         ::testing::Values("ja", "th", "ru", "hi", "ko", "km", "bo", "de"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
