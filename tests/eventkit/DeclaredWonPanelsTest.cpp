/*
 * Runs the same three checks on each event's won-layer panel, one event per parameter. A case sets
 * the level, starts its event and looks the panel up in the shared list of won-level hooks. From
 * there the tests compare the texts the hook names for loading ahead with the labels of the
 * layout, with the title of a freshly built panel, and with what is loaded when a real level is
 * won. The event has to be started before the warm-up texts are collected, since they depend on
 * which event is running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/layers/LayerWin.h"
#include "cardgame/layers/LevelWonHooks.h"
#include "cardgame/layers/WonLayerPanel.h"
#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "core/Language.h"
#include "core/PoolNodes.h"
#include "core/LevelWonHooks.h"
#include "core/StringPool.h"
#include "core/ui/TextWarmUp.h"
#include "engine/label/FontCache.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Text.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/monopoly/Monopoly.h"
#include "events/dreamjackpot/dreamdash/GameDreamDash.h"
#include "events/dreamjackpot/jackpot/GameJackpot.h"
#include "events/tickets/jigsaw/Jigsaw.h"
#include "events/tickets/shell/ShellEvent.h"
#include "events/tickets/wishwheel/WishWheel.h"
#include "minigames/events/MiniGameEvent.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "store/express/TreasureExpress.h"
#include "support/DrawnTableFixture.h"
#include "support/ScreenTexts.h"

namespace {

// Every event with a panel on the won layer, started alone; the merge season starts itself from
// its level on, which the other cases stay below.
struct WonPanelCase {
    // Also becomes the suffix of the generated test name, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    PoolSlot panel;
    int level;
    // Takes the absolute end time in seconds, not a duration; the tests pass now plus 5000. The
    // merge case ignores it.
    std::function<void(int end)> start;
};

constexpr int kBelowMerge = 20, kMergeLevel = 30;

// GoogleTest finds this by argument-dependent lookup and prints the name where it would otherwise
// dump the struct's bytes.
void PrintTo(const WonPanelCase& c, std::ostream* os) { *os << c.name; }

const WonPanelCase kCases[] = {
    {"merge", pool::win_panel_merge, kMergeLevel, [](int) {}},
    {"AsiaJourney", pool::win_panel_asia_journey, kBelowMerge, board::AsiaJourney::setEndTime},
    {"Monopoly", pool::win_panel_monopoly, kBelowMerge, board::Monopoly::setEndTime},
    {"MonkeyRun", pool::win_panel_monkey_run, kBelowMerge, [](int end) { minigames::monkeyRun().setEndTime(end); }},
    {"MagicPair", pool::win_panel_magic_pair, kBelowMerge, [](int end) { minigames::magicPair().setEndTime(end); }},
    {"DreamDash", pool::win_panel_dream_dash, kBelowMerge, dreamdash::GameDreamDash::setEndTime},
    {"Jackpot", pool::win_panel_jackpot, kBelowMerge, jackpot::GameJackpot::setEndTime},
    // With ten tickets held the climb shows no panel.
    {"Shell", pool::win_panel_shell, kBelowMerge,
     [](int end) {
         tickets::ShellEvent::setEndTime(end);
         setIntValue(keys::shell_ticket, 4);
     }},
    {"WishWheel", pool::wish_wheel_panel_csb, kBelowMerge, tickets::WishWheel::setEndTime},
    {"Jigsaw", pool::win_panel_jigsaw, kBelowMerge, tickets::Jigsaw::setEndTime},
    {"TreasureExpress", pool::win_panel_treasure_express, kBelowMerge, store::TreasureExpress::setEndTime},
};

// A single free card, so that one play clears the table and wins the level.
const char* kOneFree = "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":0,\"y\":100,\"z\":1}]";

class DeclaredWonPanels : public DrawnTableTest, public ::testing::WithParamInterface<WonPanelCase> {
protected:
    // Compares slots by index and gives null when no hook has this one. The result points into the
    // shared hook list, so it must not be kept across a change to that list.
    static const cardgame::LevelWonHooks::Panel* hook(PoolSlot name) {
        for (const auto& p : cardgame::levelWonHooks().panels)
            if (p.nodeName.index == name.index) return &p;
        return nullptr;
    }
    // A hook without a texts function yields an empty list; calling an empty std::function would
    // throw.
    static std::vector<ui::ScreenText> textsOf(const cardgame::LevelWonHooks::Panel& p) {
        std::vector<ui::ScreenText> texts;
        if (p.texts) p.texts(texts);
        return texts;
    }
};

// Each panel names labels of its own layout at their sizes, and the cascade's warm-up names the
// running event's panel and no other.
TEST_P(DeclaredWonPanels, TheWarmUpNamesTheRunningPanelsOwnLabels) {
    const WonPanelCase& c = GetParam();
    setCurrentLevel(c.level);
    c.start(getNowSecs() + 5000);
    const cardgame::LevelWonHooks::Panel* own = hook(c.panel);
    ASSERT_NE(own, nullptr);
    const std::vector<ui::ScreenText> ownTexts = textsOf(*own);
    ASSERT_GE(ownTexts.size(), 3u) << "its title and counts";
    expectScreenTextsNameTheirLabels(ownTexts);

    std::vector<ui::ScreenText> named;
    cardgame::LayerWin::addScreenTexts(named);
    for (const auto& p : cardgame::levelWonHooks().panels) {
        const std::vector<ui::ScreenText> texts = textsOf(p);
        // Also guards texts.front() below, which is undefined on an empty vector. A panel counts
        // as listed when some warm-up text shares the layout of its first text.
        ASSERT_FALSE(texts.empty()) << getPoolString(p.nodeName) << " names nothing";
        bool listed = false;
        for (const ui::ScreenText& t : named) listed = listed || t.layout.index == texts.front().layout.index;
        EXPECT_EQ(listed, p.nodeName.index == c.panel.index) << getPoolString(p.nodeName);
    }
}

// The title named for loading ahead is the one the built panel shows, in each language.
TEST_P(DeclaredWonPanels, TheNamedTitleIsTheShownOneInEachLanguage) {
    const WonPanelCase& c = GetParam();
    setCurrentLevel(c.level);
    c.start(getNowSecs() + 5000);
    std::vector<std::string> titles;
    for (int language : {0, 4, 9}) {
        // Must come before the texts are collected and the panel is made, as both are compared in
        // this language.
        setLanguage(language);
        std::string named;
        // The title is the entry with a two-step path ending in the title slot, matching the
        // panel-then-title walk on the built node below. Without such an entry named stays empty,
        // which is checked separately so that two empty strings cannot pass as a match.
        for (const ui::ScreenText& t : textsOf(*hook(c.panel)))
            if (t.path.size() == 2 && t.path[1].index == pool::title.index) named = t.text;
        cardgame::WonLayerPanel* panel = hook(c.panel)->make();
        ASSERT_NE(panel, nullptr);
        // No parent holds this panel, so the test keeps a reference of its own until release().
        panel->retain();
        ASSERT_FALSE(panel->getChildren().empty());
        auto* title = dynamic_cast<engine::ui::Text*>(poolChild(poolChild(panel->getChildren().front(), pool::panel), pool::title));
        ASSERT_NE(title, nullptr);
        EXPECT_FALSE(named.empty()) << "language " << language;
        EXPECT_EQ(title->getString(), named) << "language " << language;
        panel->release();
        titles.push_back(named);
    }
    // Read again for each language, not kept from the first.
    EXPECT_NE(titles[0], titles[1]);
    EXPECT_NE(titles[0], titles[2]);
}

// The cascade loads the panel's fonts and glyphs and builds it ahead: the frame that shows the
// won layer opens no font and loads no glyph, and shows the panel banked.
TEST_P(DeclaredWonPanels, TheFrameThatShowsTheLayerLoadsNoGlyph) {
    const WonPanelCase& c = GetParam();
    director()->setRenderer(std::make_unique<engine::SoftwareRenderer>(1280, 720));
    // The won layer straight after the cascade, as when the piggy bank takes no coins.
    peaks::levelWonHooks().beforeWinLayer = {};
    setCurrentLevel(c.level);
    c.start(getNowSecs() + 5000);
    writeLevel(c.level, levelJson(kOneFree, 6));
    LayerCardTable* t = start(c.level);
    ASSERT_NE(t, nullptr);
    NodeCard* card = t->nodeOf(t->model().table.front());
    // One rank lower, wrapping 0 to 12: for a 4 on the table, (4 + 12) % 13 = 3 goes on the waste
    // and the tap can play it.
    t->nodeOf(t->model().waste().back())->setNumberAndSuit((card->cardData.num + 12) % 13, 0);
    t->onCardTapped(card);

    const std::vector<ui::ScreenText> texts = textsOf(*hook(c.panel));
    engine::FontCache* fonts = engine::FontCache::getInstance();
    engine::Node* won = nullptr;
    for (int i = 0; i < 60 * 15 && won == nullptr; ++i) {
        // Sampled anew before each frame, so when the layer appears the comparison covers that one
        // frame and not the loading done earlier in the cascade.
        const bool warmed = ui::textsWarmed(texts);
        const engine::FontCache::Loads before = fonts->loads();
        frames(1);
        won = scene_->gameLayer->getChildByName(LayerWin::nodeName());
        if (won == nullptr) continue;
        EXPECT_TRUE(warmed) << "loaded during the cascade";
        EXPECT_EQ(fonts->loads().faces, before.faces);
        EXPECT_EQ(fonts->loads().glyphs, before.glyphs);
    }
    // The loop gives up after 900 frames; without a won layer its checks did not run, so the test
    // has to fail here.
    ASSERT_NE(won, nullptr);
    EXPECT_NE(won->getChildByName(getPoolString(c.panel)), nullptr) << "its panel shows";
}

INSTANTIATE_TEST_SUITE_P(EveryEvent, DeclaredWonPanels, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
