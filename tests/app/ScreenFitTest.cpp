#include <gtest/gtest.h>

#include <string>

#include "core/GameClock.h"
#include "core/Language.h"
#include "core/LanguageIndex.h"
#include "core/settings/LayerLanguages.h"
#include "core/ui/Screen.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "store/wheel/LayerSaleTreasureWheel.h"
#include "store/wheel/TreasureWheel.h"
#include "support/GameNamespaces.h"
#include "support/ScreenCheck.h"
#include "support/StoreFixture.h"
#include "support/TranslatedScreens.h"

// Where a screen's parts stand against the pictures they belong to, beyond what the screen
// check sees: a button half off its panel, a word filling a round button.
namespace {

using screencheck::Box;
using screencheck::contentBox;

class ScreenFit : public OfferSceneTest {};

TEST_F(ScreenFit, TheLanguageListsButtonStandsOnItsPanel) {
    auto* list = LayerLanguages::create();
    ASSERT_NE(list, nullptr);
    scene->addChild(list);
    frames(40);
    engine::Node* frame = list->child({pool::panel_frame});
    ASSERT_NE(frame, nullptr);
    engine::Node* board = frame->getChildByName("board");
    engine::Node* ok = list->child(frame, {pool::panel, pool::node_2971x});
    ASSERT_NE(board, nullptr);
    ASSERT_NE(ok, nullptr);
    const Box panel = contentBox(board), button = contentBox(ok);
    EXPECT_TRUE(button.inside(panel)) << "button " << button.y0 << ".." << button.y1 << ", panel " << panel.y0 << ".."
                                      << panel.y1;
}

// The word on the wheel's round spin button keeps to its green middle in every language.
TEST_F(ScreenFit, TheSpinWordKeepsToTheWheelsButton) {
    constexpr float kMostOfTheButton = 0.7f;
    const LayoutTextProbe probe;
    for (int language : translatedLanguages()) {
        SCOPED_TRACE(kLanguageCodes[static_cast<size_t>(language)]);
        setLanguage(language);
        TreasureWheel::reset();
        TreasureWheel::setEndTime(getNowSecs() + 86400);
        auto* wheel = LayerSaleTreasureWheel::create();
        ASSERT_NE(wheel, nullptr);
        scene->addChild(wheel);
        frames(60);
        engine::Node* button = wheel->spinButton();
        ASSERT_NE(button, nullptr);
        auto* word = ui::Screen::child<engine::ui::Text>(button, {pool::node_26x, pool::caption_text});
        ASSERT_NE(word, nullptr);
        const float wordWidth = probe.measure(*word).width * word->getScale();
        EXPECT_LE(wordWidth, kMostOfTheButton * button->getContentSize().width) << word->getString();
        wheel->removeFromParent();
        frames(1);
    }
}

}  // namespace
