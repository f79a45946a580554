/*
 * Compares, for four sale screens, the characters of the texts prepared ahead of opening with
 * those the opened screen shows. In each language it gathers the prepared texts into one set of
 * code points, opens the real screen, lets one frame pass and walks its node tree, looking up each
 * visible label in that set. The language is set before the texts are gathered, so both sides are
 * in the same one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/HomeHooks.h"
#include "core/Utf8.h"
#include "core/ui/TextWarmUp.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"
#include "store/deals/LayerWonderDeals.h"
#include "store/flower/LayerFlowerSale.h"
#include "store/magical/LayerMagicalSale.h"
#include "store/wheel/LayerSaleTreasureWheel.h"
#include "support/StoreFixture.h"

namespace {

class WarmedOfferTextsTest : public OfferSceneTest {};

// Works on code points, not bytes, and drops repeats, since the test asks whether a character is
// present and not how often.
std::set<char32_t> charactersOf(const std::string& text) {
    std::vector<char32_t> out;
    decodeUtf8(text, out);
    return {out.begin(), out.end()};
}

// What an offer's icon warms covers what its screen shows as it opens, in several scripts: every
// character of every label the screen's own layout laid out is among the warmed texts', and each
// text names a layout with labels. A wrong row or layout would leave the opening cold.
TEST_F(WarmedOfferTextsTest, EveryOfferScreenWarmsWhatItShowsOnOpening) {
    struct Screen {
        const char* name;
        std::function<void(std::vector<ui::ScreenText>&)> add;
        int layer;  // -1: the icon makes the screen itself
        std::function<engine::Node*()> make;
    };
    const Screen screens[] = {
        {"flower sale", store::LayerFlowerSale::addScreenTexts, kLayerFlowerSale, nullptr},
        {"magical sale", store::LayerMagicalSale::addScreenTexts, kLayerMagicalSale, nullptr},
        {"treasure wheel", store::LayerSaleTreasureWheel::addScreenTexts, kLayerTreasureWheel, nullptr},
        {"wonder deals", store::LayerWonderDeals::addScreenTexts, -1,
         []() -> engine::Node* { return store::LayerWonderDeals::create(); }},
    };
    for (int language : {0, 4, 9, 29}) {
        setLanguage(language);
        for (const Screen& s : screens) {
            std::vector<ui::ScreenText> texts;
            s.add(texts);
            ASSERT_GE(texts.size(), 2u) << s.name;
            std::set<char32_t> warmed;
            for (const ui::ScreenText& t : texts) {
                EXPECT_FALSE(t.text.empty()) << s.name << ", language " << language;
                EXPECT_FALSE(engine::CSLoader::textFontSizes(getPoolString(t.layout)).empty()) << s.name;
                for (char32_t c : charactersOf(t.text)) warmed.insert(c);
            }
            engine::Node* screen = s.layer >= 0 ? openLayer(s.layer, s.name) : s.make();
            ASSERT_NE(screen, nullptr) << s.name;
            // A screen made directly through its make function has no parent yet and must join the
            // scene before a frame can run on it.
            if (screen->getParent() == nullptr) scene->addChild(screen);
            frames(1);
            std::vector<engine::Node*> walk{screen};
            int labels = 0;
            while (!walk.empty()) {
                engine::Node* n = walk.back();
                walk.pop_back();
                for (engine::Node* c : n->getChildren()) walk.push_back(c);
                auto* label = dynamic_cast<engine::ui::Text*>(n);
                // The children were queued above, so skipping a hidden label or a plain node here
                // does not skip what hangs below it.
                if (label == nullptr || !label->isVisible()) continue;
                ++labels;
                for (char32_t c : charactersOf(label->getString())) {
                    // Spaces and control characters such as line breaks are not required of the
                    // warmed texts.
                    if (c <= U' ') continue;
                    EXPECT_TRUE(warmed.count(c) > 0) << s.name << ", language " << language << ": \""
                                                     << label->getString() << "\" is not warmed";
                }
            }
            // Without a minimum, a screen with no labels would pass with nothing compared.
            EXPECT_GT(labels, 2) << s.name;
            screen->removeFromParent();
            frames(1);
        }
    }
}

}  // namespace
