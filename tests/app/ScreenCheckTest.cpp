/*
 * Builds the registered screens one after another in a shared scene and gathers the faults a
 * checker finds in their texts and buttons. One suite does so in each translated language and also
 * draws a contact sheet, another switches the language while a screen is open, and a third tries
 * the checker on small screens with one known fault each. The language, the scene and the
 * director's renderer are shared by all screens, so each screen is removed and the null renderer
 * put back before the next one.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/LanguageIndex.h"
#include "core/LevelProgress.h"
#include "engine/layout/ComExtensionData.h"
#include "engine/platform/LocalTime.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "support/ScreenCheck.h"
#include "support/ScreenRegistry.h"
#include "support/StoreFixture.h"

namespace fs = std::filesystem;

namespace {

// A quarter of 1280 by 720. Six columns make a sheet 1920 pixels wide.
constexpr int kThumbW = 320, kThumbH = 180, kColumns = 6;

using ScreenCheckFixture = OfferSceneTest;

// One contact sheet: each screen drawn at a quarter of the design size, in rows.
class ContactSheet {
public:
    // The rows are rounded up: 13 screens give (13 + 5) / 6 = 3 rows. `rows_` has to stay declared
    // before `pixels_`, whose size is worked out from it. Every byte starts at 40, so cells left
    // over show as a dark, partly transparent grey.
    explicit ContactSheet(size_t screens)
        : rows_((static_cast<int>(screens) + kColumns - 1) / kColumns),
          pixels_(static_cast<size_t>(kColumns * kThumbW * rows_ * kThumbH) * 4, 40) {}
    // Fills the cells from left to right and then downwards, in the order of the calls: the
    // seventh screen finds `count_` at 6 and lands in column 0 of row 1. The canvas has to be 1280
    // pixels wide, as its row length isn't asked for.
    void add(const engine::SoftwareRenderer& canvas) {
        const int col = count_ % kColumns, row = count_ / kColumns;
        ++count_;
        const std::vector<uint8_t>& src = canvas.getPixels();
        const int w = 1280, sx = w / kThumbW;
        for (int y = 0; y < kThumbH; ++y)
            for (int x = 0; x < kThumbW; ++x) {
                // Takes every fourth pixel without blending. The same step serves both directions,
                // since 720 / 180 is 4 as well. Thumbnail pixel (1, 1) reads canvas pixel (4, 4),
                // at byte (4 * 1280 + 4) * 4 = 20496.
                const size_t from = (static_cast<size_t>(y * sx) * w + static_cast<size_t>(x * sx)) * 4;
                // The cell's corner plus the position in it, in sheet pixels of four bytes. The
                // first pixel of the seventh screen goes to byte 180 * 1920 * 4 = 1382400.
                const size_t to = (static_cast<size_t>(row * kThumbH + y) * kColumns * kThumbW +
                                   static_cast<size_t>(col * kThumbW + x)) * 4;
                // Pixels outside either buffer are skipped, so a smaller canvas, or more screens
                // than the sheet was made for, leaves out pixels instead of writing past the end.
                if (from + 3 < src.size() && to + 3 < pixels_.size()) std::copy_n(src.begin() + from, 4, pixels_.begin() + to);
            }
    }
    bool save(const fs::path& path) {
        // The surface uses `pixels_` in place without a copy, so the vector must not change until
        // the surface is freed. Freeing it leaves the pixels alone.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels_.data(), kColumns * kThumbW, rows_ * kThumbH, 32,
                                                            kColumns * kThumbW * 4, SDL_PIXELFORMAT_RGBA32);
        if (s == nullptr) return false;
        // IMG_SavePNG returns 0 on success. The result is kept so that the surface is freed either
        // way.
        const bool ok = IMG_SavePNG(s, path.string().c_str()) == 0;
        SDL_FreeSurface(s);
        return ok;
    }

private:
    int rows_;
    int count_ = 0;
    std::vector<uint8_t> pixels_;
};

// Texts a language writes as English does: the word is the language's own.
struct SameAsEnglish {
    // A language code as in kLanguageCodes, or "*" for every language.
    const char* language;
    const char* text;
};
// An entry excuses its text in the named language only. The same English word in a language
// without an entry is still reported.
const SameAsEnglish kSameAsEnglish[] = {
    {"nl", "Inbox"}, {"nl", "Later"}, {"es", "Total"}, {"id", "Total"}, {"pt_BR", "Total"},
    // The sale tag's "Super" is written so in these languages too.
    {"fr", "Super"}, {"de", "Super"}, {"pt_BR", "Super"}, {"it", "Super"}, {"id", "Super"}, {"ms", "Super"},
    {"pl", "Super"}, {"nl", "Super"}, {"sv", "Super"}, {"da", "Super"}, {"nb", "Super"}, {"fi", "Super"},
    {"cs", "Super"},
    // German writes the dream dash's "Shop" as English does.
    {"de", "Shop"},
    // The pass's premium track and a level, as these languages write them.
    {"da", "Premium"}, {"de", "Premium"}, {"es", "Premium"}, {"fi", "Premium"}, {"id", "Premium"}, {"it", "Premium"},
    {"ms", "Premium"}, {"nb", "Premium"}, {"nl", "Premium"}, {"pl", "Premium"}, {"pt_BR", "Premium"},
    {"sv", "Premium"}, {"tr", "Premium"}, {"cs", "Level"}, {"de", "Level"}, {"id", "Level"}, {"nl", "Level"},
    // The sand chain of the merge game.
    {"da", "Sand"}, {"de", "Sand"}, {"nb", "Sand"}, {"sv", "Sand"}, {"nl", "Items"},
    // Written so in every language.
    {"*", "VIP"},
    // The jackpot keeps its English name in these languages.
    {"cs", "Jackpot"}, {"da", "Jackpot"}, {"de", "Jackpot"}, {"es", "Jackpot"}, {"fr", "Jackpot"}, {"id", "Jackpot"}, {"it", "Jackpot"}, {"ms", "Jackpot"},
    {"nb", "Jackpot"}, {"nl", "Jackpot"}, {"pl", "Jackpot"}, {"pt_BR", "Jackpot"}, {"sv", "Jackpot"}, {"tr", "Jackpot"}, {"vi", "Jackpot"},
};

// Whether the fault is a text the language writes as English does.
bool sameAsEnglish(int language, const std::string& fault) {
    // Goes by the wording of the checker's message, so the two have to be changed together. The
    // quotes make it match the whole text: an entry "Total" excuses `"Total" is the English text`
    // but not `"Total 5" is the English text`.
    for (const SameAsEnglish& k : kSameAsEnglish)
        if ((k.language == std::string_view("*") || kLanguageCodes[static_cast<size_t>(language)] == std::string_view(k.language)) &&
            fault.find("\"" + std::string(k.text) + "\" is the English text") != std::string::npos)
            return true;
    return false;
}

class ScreenChecks : public ScreenCheckFixture {
protected:
    // Builds every registered screen in `built`, shows it in `shown` (a language switch while it
    // is open when they differ) and gathers its faults; each drawn into the sheet.
    std::vector<std::string> checkEveryScreen(int built, int shown, ContactSheet* sheet) {
        setLanguage(built);
        const screencheck::Tables tables = screencheck::tablesFor(shown);
        const LayoutTextProbe probe;
        screencheck::Checker checker(probe, shown, tables);
        std::vector<std::string> faults;
        const char* keep = std::getenv("PEAKS_SHOT_DIR");
        for (const RegisteredScreen& screen : registeredScreens()) {
            // Set again for each screen, because the one before may have left the language at
            // `shown`.
            setLanguage(built);
            // What the screen adds to the scene beside itself (a chooser, a prompt) goes with it.
            const std::vector<engine::Node*> before(scene->getChildren().begin(), scene->getChildren().end());
            // The list above is taken before this call, since make() may already put something of
            // its own into the scene.
            engine::Node* node = screen.make();
            if (node == nullptr) {
                // A screen that can't be built counts as a fault, and the run goes on with the
                // next. It takes no cell in the sheet.
                faults.push_back(screen.name + ": not built");
                continue;
            }
            scene->addChild(node, 0, "checked");
            // Each screen states how many frames it needs before it can be judged.
            frames(screen.openFrames);
            if (shown != built) {
                setLanguage(shown);
                // One frame for the open screen to take up the new language before it is checked.
                frames(1);
            }
            for (const std::string& f : checker.check(screen.name, node)) {
                // Judged by the language now shown, not the one the screen was built in.
                if (!sameAsEnglish(shown, f)) faults.push_back(f);
            }
            if (sheet != nullptr) {
                // Only the frame of the sheet is drawn.
                auto renderer = std::make_unique<engine::SoftwareRenderer>(1280, 720);
                // The director owns the renderer after the move. This pointer is good only until
                // the null renderer replaces it, so the contrast check, the sheet and the saved
                // picture all come before that.
                engine::SoftwareRenderer* canvas = renderer.get();
                engine::Director::getInstance()->setRenderer(std::move(renderer));
                frames(1);
                std::vector<engine::Node*> over;
                // What the screen put beside itself in the scene. The contrast check gets these
                // nodes so that a text lying under one of them isn't blamed.
                for (engine::Node* child : scene->getChildren())
                    if (child != node && std::find(before.begin(), before.end(), child) == before.end()) over.push_back(child);
                for (const std::string& f : checker.contrast(*canvas, over)) faults.push_back(f);
                sheet->add(*canvas);
                // With PEAKS_SHOT_DIR set, each screen is also kept at full size, named by screen
                // and language. This happens only in runs that draw a sheet.
                if (keep != nullptr)
                    canvas->savePNG((fs::path(keep) / (screen.name + "_" + std::string(kLanguageCodes[static_cast<size_t>(shown)]) + ".png")).string());
                engine::Director::getInstance()->setRenderer(std::make_unique<engine::NullRenderer>());
            }
            // Collected first and removed afterwards, because removing a child changes the list
            // being walked. The screen itself is among them, as it was added after `before` was
            // taken.
            std::vector<engine::Node*> added;
            for (engine::Node* child : scene->getChildren())
                if (std::find(before.begin(), before.end(), child) == before.end()) added.push_back(child);
            for (engine::Node* child : added) child->removeFromParent();
            frames(1);
        }
        return faults;
    }
};

// The parameter is a language index, used both to build and to show the screens.
class ScreenCheck : public ScreenChecks, public ::testing::WithParamInterface<int> {};
using LanguageSwitch = ScreenChecks;

std::string joined(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    return all;
}

// Every registered screen in the language: no fault a player would see, and one contact sheet.
TEST_P(ScreenCheck, EveryRegisteredScreenShowsWithoutFaults) {
    const int language = GetParam();
    // Sized for all registered screens before any is drawn.
    ContactSheet sheet(registeredScreens().size());
    const std::vector<std::string> faults = checkEveryScreen(language, language, &sheet);
    const fs::path dir = fs::path(PEAKS_BINARY_DIR) / "screens";
    fs::create_directories(dir);
    // Saved before the faults are judged, and checked without stopping the test, so a failing run
    // leaves its sheet to look at and still lists the faults.
    EXPECT_TRUE(sheet.save(dir / ("contact_" + std::string(kLanguageCodes[static_cast<size_t>(language)]) + ".png")));
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << joined(faults);
}

// Every registered screen open in English while the language switches to German shows German.
TEST_F(LanguageSwitch, EveryOpenScreenFollowsIt) {
    std::vector<std::string> english;
    // Built in language 0 and shown in German. Without a sheet nothing is drawn and no contrast is
    // checked. Other faults are dropped here, since this test asks only whether a text stayed
    // English.
    for (const std::string& f : checkEveryScreen(0, languageIndexForCode("de"), nullptr))
        if (f.find("is the English text") != std::string::npos) english.push_back(f);
    EXPECT_TRUE(english.empty()) << english.size() << " texts kept English:\n" << joined(english);
}

// Each language becomes a test of its own, named by its code. GoogleTest allows only letters,
// digits and underscores in such names, which a code like "pt_BR" satisfies.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenCheck, ::testing::ValuesIn(translatedLanguages()), [](const auto& info) {
    return std::string(kLanguageCodes[static_cast<size_t>(info.param)]);
});

// A fixture screen with one fault each: the check names it, and nothing else.
class ScreenCheckFaults : public ScreenCheckFixture {
protected:
    // `box` is the size the text should fit, written as "width*height", for example "200*40". Left
    // empty, the label carries no box at all. The font is chosen from the string, so that Japanese
    // text, for one, gets a fitting file.
    engine::ui::Text* text(engine::Node* parent, const std::string& s, float x, float y, const std::string& box = "") {
        auto* label = engine::ui::Text::create("", kWesternFontFile, 24);
        if (!box.empty())
            label->setComponent(engine::ComExtensionData::COMPONENT_NAME, engine::ComExtensionData::create(box));
        label->setName("label");
        label->setPosition(x, y);
        parent->addChild(label);
        label->setString(s);
        label->setFontName(getLanguageFontFile(s));
        return label;
    }
    engine::ui::Button* button(engine::Node* parent, const std::string& name, float x, float y) {
        auto* b = engine::ui::Button::create("searching/popup/button_green.png", "", "", engine::ui::TextureResType::PLIST);
        b->setName(name);
        b->setPosition(x, y);
        // The listener does nothing, as the button is only looked at and never tapped.
        b->addTouchEventListener([](engine::Ref*, engine::ui::Widget::TouchEventType) {});
        parent->addChild(b);
        return b;
    }
};

// A short English text of the main table that the language writes otherwise.
std::string untranslated(const char* code) {
    const int language = languageIndexForCode(code);
    for (int id = 0; id < kLangRows; ++id) {
        const std::string& en = getStringById(id, 0);
        // Lets through texts of 4 to 11 bytes that contain letters and differ from the language's
        // own row. The first one in table order is returned, or an empty string if there is none.
        if (en.size() > 3 && en.size() < 12 && screencheck::hasLetters(en) && en != getStringById(id, language)) return en;
    }
    return "";
}

TEST_F(ScreenCheckFaults, EachFaultIsNamedWithItsScreenLanguageAndNode) {
    struct Case {
        const char* what;
        int language;
        std::function<void(engine::Node*)> build;
        const char* fault;  // in the message, or null for a screen without faults
    };
    // Each entry builds its screen under a fresh root. The faulty ones are made so that just one
    // rule is broken: labels that aren't about overflow have a roomy box or none. The bytes EE 80
    // 80 are U+E000 in UTF-8, a private-use character, which gives the missing glyph.
    const std::vector<Case> cases = {
        {"clean", 0,
         [&](engine::Node* r) {
             text(r, "Play", 640, 360, "200*40");
             // A break between two words is fine, unlike the Japanese case below, where it falls
             // inside one.
             text(r, "Play\nnow", 640, 200, "200*80");
         },
         nullptr},
        // An item icon's count is a badge over its picture's lower edge.
        {"count badge", 0,
         [&](engine::Node* r) {
             engine::Node* icon = ItemManager::getNode(kItemCoins, 2500, 0, false);
             icon->setPosition(640, 360);
             r->addChild(icon);
         },
         nullptr},
        {"overflow", 0,
         [&](engine::Node* r) { text(r, "A text far too long for its little box", 640, 360, "80*30"); }, "overflows its box"},
        {"shrunk", 0,
         [&](engine::Node* r) {
             auto* t = text(r, "Collect", 640, 360, "200*40");
             // The text would fit its box at full size, so only the scale is at fault.
             t->setScale(0.4f);
         },
         "is shrunk"},
        {"break inside a word", languageIndexForCode("ja"),
         [&](engine::Node* r) { text(r, "\u30BF\n\u30C3\u30D7", 640, 360); }, "breaks a line inside a word"},
        {"missing glyph", 0, [&](engine::Node* r) { text(r, "Gift \xEE\x80\x80", 640, 360); }, "U+E000, missing from"},
        {"English row", languageIndexForCode("de"), [&](engine::Node* r) { text(r, untranslated("de"), 640, 360); },
         "is the English text"},
        {"off screen", 0, [&](engine::Node* r) { text(r, "Shop", 5, 360); }, "lies partly off the screen"},
        {"button off screen", 0, [&](engine::Node* r) { button(r, "buy", 1270, 360); }, "is a button partly off the screen"},
        {"overlapping buttons", 0,
         [&](engine::Node* r) {
             // The centres are 40 apart across and 10 up, so the buttons cover each other. The
             // pair has to be reported once, not once for each button.
             button(r, "buy", 640, 360);
             button(r, "close", 680, 370);
         },
         "overlaps the touchable /close"},
        {"across a picture's edge", 0,
         [&](engine::Node* r) {
             auto* ribbon = engine::Sprite::createWithSpriteFrameName("searching/popup/button_green.png");
             ribbon->setName("ribbon");
             ribbon->setPosition(640, 360);
             r->addChild(ribbon);
             // Added after the ribbon and so drawn on top of it. Without a box of its own it can't
             // also count as overflowing.
             text(r, "A title wider than its ribbon", 640, 360);
         },
         "lies across the edge of /ribbon"},
    };
    const LayoutTextProbe probe;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setLanguage(c.language);
        const screencheck::Tables tables = screencheck::tablesFor(c.language);
        auto* root = engine::Node::create();
        scene->addChild(root);
        c.build(root);
        frames(1);
        const std::vector<std::string> faults = screencheck::Checker(probe, c.language, tables).check("fixture", root);
        const std::string all = joined(faults);
        if (c.fault == nullptr) {
            EXPECT_TRUE(faults.empty()) << all;
        } else {
            // Exactly one fault is wanted, which also shows that no other rule was set off by the
            // same screen. Stopping here keeps the index below valid.
            ASSERT_EQ(faults.size(), 1u) << all;
            const std::string prefix = "fixture in " + std::string(kLanguageCodes[static_cast<size_t>(c.language)]) + ": /";
            // The message has to begin with this, for example "fixture in de: /", where the slash
            // opens the path of the node.
            EXPECT_EQ(faults[0].rfind(prefix, 0), 0u) << faults[0];
            EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
        }
        root->removeFromParent();
    }
}

// A text drawn on a picture of nearly its own colour is named; one that stands out, or one under
// something drawn over it (a chooser the screen put beside itself), is not.
TEST_F(ScreenCheckFaults, ATextThatHardlyStandsOutFromWhatItIsDrawnOnIsNamed) {
    struct Case {
        const char* what;
        engine::Color4B colour;
        // Puts a second picture over the text, beside the screen's root and not inside it.
        bool coveredBeside;
        bool fault;
    };
    const engine::Color4B kDarkBrown{120, 60, 20, 255}, kWhite{255, 255, 255, 255};
    const Case cases[] = {
        {"dark brown on the brown tag", kDarkBrown, false, true},
        {"white on the brown tag", kWhite, false, false},
        {"dark brown under a picture put over it", kDarkBrown, true, false},
    };
    const LayoutTextProbe probe;
    const screencheck::Tables tables = screencheck::tablesFor(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* root = engine::Node::create();
        scene->addChild(root);
        auto* tag = engine::ui::ImageView::create("searching/popup/tag_panel.png", engine::ui::TextureResType::PLIST);
        tag->setName("tag");
        tag->ignoreContentAdaptWithSize(false);
        tag->setContentSize({320, 100});
        tag->setPosition({640, 360});
        root->addChild(tag);
        // The label's box lies well within the tag, so the layout is in order and the colour alone
        // decides the case.
        text(root, "Chest Tickets", 640, 360, "220*26")->setTextColor(c.colour);
        std::vector<engine::Node*> over;
        if (c.coveredBeside) {
            auto* chooser = engine::ui::ImageView::create("searching/popup/tag_panel.png", engine::ui::TextureResType::PLIST);
            chooser->setPosition({640, 360});
            // Added to the scene after the root, so it is drawn over the text. The checker is only
            // given the root and learns of this picture through `over`.
            scene->addChild(chooser);
            over.push_back(chooser);
        }
        auto renderer = std::make_unique<engine::SoftwareRenderer>(1280, 720);
        engine::SoftwareRenderer* canvas = renderer.get();
        // Swapped in before the frame is stepped, so that this frame is drawn to the canvas.
        engine::Director::getInstance()->setRenderer(std::move(renderer));
        frames(1);
        screencheck::Checker checker(probe, 0, tables);
        // The layout check finds nothing in any of the cases. It also has to run before
        // contrast(), which is given no screen and yet names this one in its message.
        EXPECT_TRUE(checker.check("fixture", root).empty());
        const std::vector<std::string> faults = checker.contrast(*canvas, over);
        // The canvas is gone after this line. The faults are strings of their own and stay usable.
        engine::Director::getInstance()->setRenderer(std::make_unique<engine::NullRenderer>());
        if (c.fault) {
            ASSERT_EQ(faults.size(), 1u) << joined(faults);
            // The message ends in a measured figure, which is left out here so that the test
            // doesn't depend on it.
            EXPECT_NE(faults[0].find("fixture in en: /label \"Chest Tickets\" stands out from what it is drawn on by only"),
                      std::string::npos)
                << faults[0];
        } else {
            EXPECT_TRUE(faults.empty()) << joined(faults);
        }
        // The covering picture isn't under the root, so removing the root alone would leave it for
        // the next case.
        for (engine::Node* n : over) n->removeFromParent();
        root->removeFromParent();
    }
}

}  // namespace
