#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cardgame/layers/LayerGuide.h"
#include "core/GameClock.h"
#include "core/Language.h"
#include "core/StringPool.h"
#include "engine/director/GLView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/tickets/TicketHomeFixture.h"
#include "events/tickets/jigsaw/Jigsaw.h"
#include "events/tickets/jigsaw/JigsawTutorial.h"
#include "events/tickets/jigsaw/LayerJigsaw.h"
#include "names/PoolNames.h"
#include "support/TestDriver.h"

namespace {

using tickets::Jigsaw;

class JigsawTutorialTest : public TicketHomeTest {
protected:
    void SetUp() override {
        TicketHomeTest::SetUp();
        // A screen, so the guide can hand its tap on through the frame's touches.
        auto* view = engine::GLView::createWithFrameSize("test", engine::Size(1280, 720));
        view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::EXACT_FIT);
        engine::Director::getInstance()->setOpenGLView(view);
        Jigsaw::reset();
        Jigsaw::setGuideStep(0);
    }
    cardgame::LayerGuide* guide() const { return cardgame::LayerGuide::instance(); }
    static std::string words(std::string text) {
        std::erase_if(text, [](char ch) { return ch == '\n' || ch == ' '; });
        return text;
    }
    std::string shownWords() const { return words(guide()->textLabel->getString()); }
    static std::string row(int n) { return words(LangTables::getString("loudspeaker_flower_sale.csv", n)); }
};

// Each guide shows only on its own step while the run lasts, and only then moves the step on.
TEST_F(JigsawTutorialTest, EachGuideShowsOnItsOwnStepWhileTheRunLasts) {
    Jigsaw::setEndTime(getNowSecs() + 5000);
    openQuietHome();
    ASSERT_NE(guide(), nullptr);
    // A stand-in for the roll button the screen passes.
    auto* target = engine::ui::Button::create();
    target->ignoreContentAdaptWithSize(false);
    target->setContentSize(engine::Size(220, 84));
    target->setPosition({1010, 230});
    home->addChild(target);
    const struct {
        int step, row;
        std::function<bool()> tryShow;
    } guides[] = {
        {0, 7, [&] { return tickets::tryShowJigsawIconGuide(home); }},
        {1, 8, [&] { return tickets::tryShowJigsawGuide2(target); }},
        {2, 12, [&] { return tickets::tryShowJigsawGuide3(target); }},
    };
    for (const auto& g : guides)
        for (int stored = 0; stored <= 3; ++stored)
            for (bool running : {false, true}) {
                Jigsaw::setEndTime(getNowSecs() + (running ? 5000 : -5));
                Jigsaw::setGuideStep(stored);
                guide()->setVisible(false);
                const bool shows = running && stored == g.step;
                EXPECT_EQ(g.tryShow(), shows) << g.step << " at " << stored << " running " << running;
                EXPECT_EQ(guide()->isVisible(), shows) << g.step << " at " << stored << " running " << running;
                EXPECT_EQ(Jigsaw::getGuideStep(), shows ? stored + 1 : stored) << g.step << " at " << stored;
                if (shows) { EXPECT_EQ(shownWords(), row(g.row)); }
            }
}

// The screen asks for the roll guide as it opens with a die, and for the last one as the 3D die
// comes back from a popup.
TEST_F(JigsawTutorialTest, TheScreenLeadsThroughItsTwoGuides) {
    Jigsaw::setEndTime(getNowSecs() + 5000);
    Jigsaw::setGuideStep(1);
    openQuietHome();
    showLayer(kLayerJigsaw);
    seconds(0.8f);
    ASSERT_TRUE(guide()->isVisible());
    EXPECT_EQ(Jigsaw::getGuideStep(), 2);
    EXPECT_EQ(shownWords(), row(8));
    guide()->setVisible(false);
    Jigsaw::show3dDice();
    frames(2);
    EXPECT_TRUE(guide()->isVisible());
    EXPECT_EQ(Jigsaw::getGuideStep(), 3);
    EXPECT_EQ(shownWords(), row(12));
}

}  // namespace
