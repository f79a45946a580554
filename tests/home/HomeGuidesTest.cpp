/*
 * Checks when the level quest's guide appears over the home scene and what a tap on it does. The
 * fixture clears the stored level_quest value and sets up a view before a test opens the home.
 * guide() and quest() look their objects up at each call, so they follow the home that is open at
 * that moment.
 */
#include <gtest/gtest.h>

#include "cardgame/layers/LayerGuide.h"
#include "core/KeyValue.h"
#include "core/Language.h"
#include "core/StringPool.h"
#include "engine/director/GLView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "home/HomeGuides.h"
#include "home/widgets/ItemLevelQuest.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "support/HomeFixture.h"

namespace {

class HomeGuides : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        setIntValue(keys::level_quest, 0);
        // A screen, so the guide can hand its tap on through the frame's touches.
        auto* view = engine::GLView::createWithFrameSize("test", engine::Size(1280, 720));
        view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::EXACT_FIT);
        engine::Director::getInstance()->setOpenGLView(view);
    }
    cardgame::LayerGuide* guide() const { return cardgame::LayerGuide::instance(); }
    home::ItemLevelQuest* quest() const {
        return dynamic_cast<home::ItemLevelQuest*>(home->getChildByName(getPoolString(pool::quest_widget)));
    }
};

// The level quest's guide needs level 20 and shows once; a guide that does not show stores nothing.
TEST_F(HomeGuides, TheLevelQuestGuideShowsOnceFromLevelTwenty) {
    // The rows share one store, so their order matters: level 20 shows the guide and stores 1, and
    // level 21 then finds that 1 and keeps the guide hidden.
    const struct {
        int level;
        bool shows;
    } cases[] = {{19, false}, {20, true}, {21, false}};
    for (const auto& c : cases) {
        openHome(kEnterFromStartUp, c.level);
        seconds(0.6f);
        ASSERT_NE(guide(), nullptr);
        EXPECT_EQ(guide()->isVisible(), c.shows) << "level " << c.level;
        EXPECT_EQ(getIntValue(keys::level_quest, 0), c.level >= 20 ? 1 : 0) << "level " << c.level;
        if (!c.shows) continue;
        // The label breaks its words into lines, so newlines and spaces are dropped from both
        // strings before they are compared.
        std::string shown = guide()->textLabel->getString(), text = getStringById(61);
        for (std::string* s : {&shown, &text}) std::erase_if(*s, [](char ch) { return ch == '\n' || ch == ' '; });
        EXPECT_EQ(shown, text) << "its words, in three lines";
    }
}

TEST_F(HomeGuides, ItsTapOpensTheQuestBubbleAndTheLevelStartWaitsForIt) {
    openHome(kEnterAfterWin, 25);
    seconds(0.6f);
    ASSERT_TRUE(guide()->isVisible());
    ASSERT_NE(quest(), nullptr);
    EXPECT_FALSE(quest()->bubbleShown());
    EXPECT_EQ(home->getChildByName(getPoolString(pool::level_start_popup)), nullptr)
        << "a won visit does not open the next level over a guide";
    // The bubble was closed just before, so finding it open afterwards shows that one tap both
    // dismissed the guide and reached the quest widget.
    tap(guide()->touchZone);
    seconds(0.2f);
    EXPECT_FALSE(guide()->isVisible());
    EXPECT_TRUE(quest()->bubbleShown()) << "the tap reached the widget";
}

}  // namespace
