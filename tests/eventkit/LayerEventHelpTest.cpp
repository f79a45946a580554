/*
 * Opens three help pages one after another on the store scene and follows each from creation to
 * closing. Each page is looked at through its LayerEventHelp base: its texts are found under the
 * panel frame and must not be empty, then its close button is tapped and the page must leave the
 * scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "eventkit/LayerEventHelp.h"
#include "names/PoolNames.h"
#include "store/express/LayerSaleTreasureExpress.h"
#include "store/piggy/LayerPiggyBank.h"
#include "store/wheel/TreasureWheelPopups.h"
#include "support/StoreFixture.h"

namespace {

using peaks::eventkit::LayerEventHelp;

struct HelpCase {
    const char* name;
    // Returns the base type, so one loop can drive pages of different classes.
    std::function<LayerEventHelp*()> make;
};

// Every event's help page fills its title and three paragraphs and closes on its button.
TEST_F(StoreTest, EachHelpPageShowsItsRulesAndClosesOnItsButton) {
    const HelpCase cases[] = {
        {"treasure express", [] { return store::LayerSaleTreasureExpressHelp::create(); }},
        {"piggy bank", [] { return store::LayerPiggyBankHelp::create(); }},
        {"treasure wheel", [] { return store::LayerSaleTreasureWheelHelp::create(); }},
    };
    for (const auto& c : cases) {
        LayerEventHelp* help = c.make();
        ASSERT_NE(help, nullptr) << c.name;
        scene->addChild(help, 0, "help");
        frames(110);
        engine::Node* panel = help->child({pool::panel_frame});
        for (PoolSlot p : {pool::paragraph_one, pool::paragraph_two, pool::paragraph_three}) {
            auto* text = help->child<engine::ui::Text>(panel, {p});
            ASSERT_NE(text, nullptr) << c.name;
            EXPECT_FALSE(text->getString().empty()) << c.name;
        }
        auto* title = help->child<engine::ui::Text>(panel, {pool::title_text});
        ASSERT_NE(title, nullptr) << c.name;
        EXPECT_FALSE(title->getString().empty()) << c.name;
        ASSERT_NE(help->closeButton(), nullptr) << c.name;
        tap(help->closeButton());
        seconds(1);
        // Looked up by name, since the page may be destroyed once it has closed and its pointer
        // must not be used.
        EXPECT_EQ(scene->getChildByName("help"), nullptr) << c.name;
    }
}

}  // namespace
