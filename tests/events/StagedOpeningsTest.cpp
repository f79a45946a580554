/*
 * Checks that a screen built over several frames ends up the same as one built in one go. Each
 * case sets its saved state, makes a screen and finishes it at once, and keeps a text description
 * of its nodes; a second screen is then left to build frame by frame and compared with that text.
 * A null renderer tells whether anything was drawn meanwhile, and the same tap on the close button
 * is tried during the build and after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>
#include <algorithm>
#include <cctype>
#include <functional>

#include "core/StringPool.h"
#include "core/ui/Screen.h"
#include "engine/base/RandomSource.h"
#include "engine/events/EventDispatcher.h"
#include "engine/label/Label.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextsInSight.h"
#include "names/PoolNames.h"
#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/asiajourney/LayerAsiaJourney.h"
#include "events/dreamjackpot/dreamdash/GameDreamDash.h"
#include "events/dreamjackpot/dreamdash/GameDreamDashLevel.h"
#include "events/progress/farm/LayerFarmPass.h"
#include "events/progress/monthly/LayerMonthlyQuest.h"
#include "events/progress/tournament/LayerTournament.h"
#include "events/progress/tournament/Tournament.h"
#include "names/KeyNames.h"
#include "support/StoreFixture.h"

namespace {

// The big event screens build over their first frames: each with the state it shows set once, so
// two made one after the other show the same.
struct StagedScreen {
    const char* name;
    std::function<void()> setUp;
    std::function<ui::Screen*()> make;
};
const StagedScreen kStaged[] = {
    {"farm pass", [] {}, [] { return progress::LayerFarmPass::create(); }},
    {"monthly quest",
     [] {
         setIntValue(keys::monthly_guide, 2);
         setIntValue(keys::monthly_index, getMonth());
         setIntValue(keys::monthly_year, getYear());
         setIntValue(keys::monthly_finished_level, 125);
     },
     [] { return progress::LayerMonthlyQuest::create(); }},
    {"tournament",
     [] {
         progress::Tournament::reset();
         setIntValue(keys::tournament_user_star, 12);
     },
     [] { return progress::LayerTournament::create(); }},
    {"dream dash board",
     [] {
         dreamdash::GameDreamDash::reset();
         dreamdash::GameDreamDash::addTickets(7);
     },
     [] { return dreamdash::GameDreamDash::create(); }},
    {"dream dash map",
     [] {
         dreamdash::GameDreamDash::reset();
         dreamdash::GameDreamDash::addTickets(7);
     },
     [] {
         // Its guide seen each time, so its close shows.
         setBoolValue(keys::showDreamDashLevelGuide, true);
         return dreamdash::GameDreamDashLevel::create();
     }},
    {"Asia journey board",
     [] {
         board::AsiaJourney::setEndTime(getNowSecs() + 300000);
         board::AsiaJourney::reset();
         board::AsiaJourney::addTicket(7);
     },
     [] { return board::LayerAsiaJourney::create(); }},
};

// What a player could tell apart, a line a node in drawing order: its kind, name, whether it
// shows, its text.
void describe(const engine::Node* n, const std::string& indent, std::vector<std::string>& out) {
    // In drawing order, as a drawn frame sorts them.
    std::vector<const engine::Node*> children(n->getChildren().begin(), n->getChildren().end());
    // Works on a copy, so the screen's own order is untouched. The stable sort keeps children of
    // equal z in the order they were added.
    std::stable_sort(children.begin(), children.end(),
                     [](const engine::Node* a, const engine::Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
    // The type name's spelling depends on the compiler, which does no harm as both descriptions
    // come from the same program. Hidden nodes are listed too, so a difference inside them is
    // found.
    std::string line = indent + typeid(*n).name() + " " + n->getName() + (n->isVisible() ? "" : " hidden");
    if (auto* text = dynamic_cast<const engine::ui::Text*>(n)) line += " \"" + text->getString() + "\"";
    if (auto* label = dynamic_cast<const engine::Label*>(n)) line += " \"" + label->getString() + "\"";
    out.push_back(line);
    // The deeper indent makes the same node under another parent count as a difference.
    for (const engine::Node* c : children) describe(c, indent + "  ", out);
}
std::vector<std::string> describe(const engine::Node* n) {
    std::vector<std::string> out;
    describe(n, "", out);
    return out;
}
// The first line that differs, or empty.
std::string firstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    // Runs to the end of the longer list: a node that only one screen has is compared with
    // "(none)" and reported.
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
        if (x != y) return "line " + std::to_string(i) + ": " + x + " | " + y;
    }
    return {};
}

// Searches depth first for a visible node with either name, null if there is none. A hidden node
// is not returned itself, but its children are still searched.
engine::Node* findNamed(engine::Node* n, const std::string& a, const std::string& b) {
    if (n->isVisible() && (n->getName() == a || n->getName() == b)) return n;
    for (engine::Node* c : n->getChildren())
        if (engine::Node* found = findNamed(c, a, b)) return found;
    return nullptr;
}

class StagedOpeningsTest : public OfferSceneTest, public ::testing::WithParamInterface<StagedScreen> {
protected:
    ui::Screen* make() {
        // The same seed before each make, so that random choices cannot make the two screens
        // differ.
        engine::RandomSource::get().fixSeed(7);
        return GetParam().make();
    }
    // A finger down and up on the node at once, within one frame.
    static void press(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        // The node's centre in world coordinates, where the dispatcher expects a touch.
        const engine::Vec2 at = node->convertToWorldSpace({size.width / 2, size.height / 2});
        auto* events = engine::Director::getInstance()->getEventDispatcher();
        events->injectTouchBegan(0, at);
        events->injectTouchEnded(0, at);
    }
};

// Built over its first frames, a screen ends as one built at once: the same nodes, shown the same,
// with the same texts. Until then it is not drawn and its close is refused; then it closes.
TEST_P(StagedOpeningsTest, EndsAsOneBuiltAtOnceAndRefusesTapsUntilThen) {
    GetParam().setUp();
    ui::Screen* atOnce = make();
    ASSERT_NE(atOnce, nullptr);
    // Completes the build before the screen joins the scene, without running a frame.
    atOnce->finishBuilding();
    scene->addChild(atOnce);
    ASSERT_FALSE(atOnce->isBuilding());
    // Kept as text because this screen is removed before the second one is made.
    const std::vector<std::string> whole = describe(atOnce);
    atOnce->removeFromParent();
    frames(1);

    auto renderer = std::make_unique<engine::NullRenderer>();
    // The director takes ownership of the renderer in the next statement, so a plain pointer is
    // kept to read its frames.
    engine::NullRenderer* drawn = renderer.get();
    engine::Director::getInstance()->setRenderer(std::move(renderer));
    frames(1);
    ui::Screen* staged = make();
    ASSERT_NE(staged, nullptr);
    scene->addChild(staged);
    ASSERT_TRUE(staged->isBuilding());
    engine::Node* close = findNamed(staged, getPoolString(pool::close_button), getPoolString(pool::dream_close));
    ASSERT_NE(close, nullptr);
    // Pressed while the screen is still building; isClosing is checked after the loop to show that
    // this tap was refused.
    press(close);
    // This local hides the fixture's frames function, hence this->frames below.
    int frames = 0;
    // The limit of 30 ends the loop for a screen that never finishes, and the isBuilding check
    // below then fails.
    for (; staged->isBuilding() && frames < 30; ++frames) {
        EXPECT_TRUE(drawn->getLastFrame().empty()) << "drawn half built, frame " << frames;
        this->frames(1);
    }
    // At least one frame must have passed, or the screen was not built in stages at all.
    EXPECT_GT(frames, 0);
    EXPECT_FALSE(staged->isBuilding());
    EXPECT_FALSE(staged->isClosing());
    EXPECT_EQ(firstDifference(describe(staged), whole), "");
    // Asked before the next frame runs, since drawing would render any text still waiting and hide
    // the fault.
    EXPECT_FALSE(engine::ui::renderTextsInSight(staged, 0)) << "a text in sight left to its first drawn frame";
    this->frames(1);
    EXPECT_FALSE(drawn->getLastFrame().empty());
    // The same press on the same button now works, so the first was refused for the build and did
    // not merely miss.
    press(close);
    EXPECT_TRUE(staged->isClosing());
}

INSTANTIATE_TEST_SUITE_P(Screens, StagedOpeningsTest, ::testing::ValuesIn(kStaged),
                         [](const ::testing::TestParamInfo<StagedScreen>& info) {
                             std::string name;
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "dream dash map" becomes "dreamdashmap". Names must still
                             // differ once their spaces are gone. The cast is needed because
                             // isalnum is undefined for negative values.
                             for (const char* c = info.param.name; *c != '\0'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace
