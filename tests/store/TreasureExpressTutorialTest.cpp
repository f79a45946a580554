#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "cardgame/layers/LayerGuide.h"
#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "core/Language.h"
#include "core/StringPool.h"
#include "engine/director/GLView.h"
#include "engine/platform/LocalTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "store/express/LayerSaleTreasureExpress.h"
#include "store/express/TreasureExpress.h"
#include "store/express/TreasureExpressTutorial.h"
#include "support/CalendarFixture.h"
#include "support/HomeScreenshot.h"

namespace {

using TE = TreasureExpress;

class TreasureExpressTutorialTest : public HomeScreenshotTest {
protected:
    void SetUp() override {
        HomeScreenshotTest::SetUp();
        // A screen, so the guide can hand its tap on through the frame's touches.
        auto* view = engine::GLView::createWithFrameSize("test", engine::Size(1280, 720));
        view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::EXACT_FIT);
        engine::Director::getInstance()->setOpenGLView(view);
        // Second 9 puts the express first in the calendar's rotation.
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 9);
        holdOtherEvents({kActivityTreasureExpress});
        setIntValue(keys::te_guide, 0);
    }
    cardgame::LayerGuide* guide() const { return cardgame::LayerGuide::instance(); }
    LayerSaleTreasureExpress* screen() const {
        return dynamic_cast<LayerSaleTreasureExpress*>(home->getChildByName(getPoolString(pool::treasure_express_screen)));
    }
    // The guide's words without the breaks its lines add.
    static std::string words(std::string text) {
        std::erase_if(text, [](char ch) { return ch == '\n' || ch == ' '; });
        return text;
    }
    std::string shownWords() const { return words(guide()->textLabel->getString()); }
    static std::string row(int n) { return words(LangTables::getString(TE::kTable, n)); }
};

// Each guide shows only on its own step while the run lasts, and only then moves the step on.
TEST_F(TreasureExpressTutorialTest, EachGuideShowsOnItsOwnStepWhileTheRunLasts) {
    openHome(kEnterFromOtherScene, 30);
    ASSERT_NE(guide(), nullptr);
    engine::Node* target = engine::Node::create();
    target->setContentSize(engine::Size(100, 60));
    target->setPosition(600, 300);
    home->addChild(target);
    const struct {
        int step;
        std::function<bool()> tryShow;
    } guides[] = {
        {0, [&] { return tryShowTreasureExpressIconGuide(home); }},
        {1, [&] { return tryShowTreasureExpressGuide2(target); }},
        {2, [&] { return tryShowTreasureExpressGuide3(target); }},
    };
    for (const auto& g : guides)
        for (int stored = 0; stored <= 3; ++stored)
            for (bool running : {false, true}) {
                TE::setEndTime(getNowSecs() + (running ? 5000 : -5));
                setIntValue(keys::te_guide, stored);
                guide()->setVisible(false);
                const bool shows = running && stored == g.step;
                EXPECT_EQ(g.tryShow(), shows) << g.step << " at " << stored << " running " << running;
                EXPECT_EQ(guide()->isVisible(), shows) << g.step << " at " << stored << " running " << running;
                EXPECT_EQ(getIntValue(keys::te_guide, 0), shows ? stored + 1 : stored) << g.step << " at " << stored;
            }
}

// At level 31 the run starts and the visit's popup is the icon guide; its tap opens the screen,
// whose spin guide shows once and passes its tap to the spin, after which the train's guide shows.
TEST_F(TreasureExpressTutorialTest, TheIconGuideLeadsIntoTheScreensGuidesOnce) {
    openHome(kEnterFromStartUp, 31);
    seconds(0.6f);
    ASSERT_TRUE(TE::isRunning());
    ASSERT_TRUE(guide()->isVisible()) << "the queue showed the icon guide";
    EXPECT_EQ(getIntValue(keys::te_guide, 0), 1);
    EXPECT_EQ(shownWords(), row(1));
    EXPECT_EQ(screen(), nullptr);

    tap(guide()->touchZone);
    seconds(1.0f);
    ASSERT_NE(screen(), nullptr) << "the tap reached the icon";
    ASSERT_TRUE(guide()->isVisible()) << "the spin guide";
    EXPECT_EQ(getIntValue(keys::te_guide, 0), 2);
    EXPECT_EQ(shownWords(), row(2));

    tap(guide()->touchZone);
    seconds(9.0f);
    ASSERT_TRUE(guide()->isVisible()) << "the spin landed and the train's guide showed";
    EXPECT_EQ(getIntValue(keys::te_guide, 0), 3);
    EXPECT_EQ(shownWords(), row(4));
    tap(guide()->touchZone);
    seconds(0.2f);
    EXPECT_FALSE(guide()->isVisible());

    // A second visit to the screen shows no guide.
    screen()->removeFromParent();
    home->addChild(LayerSaleTreasureExpress::create(), 0, getPoolString(pool::treasure_express_screen));
    seconds(1.0f);
    EXPECT_FALSE(guide()->isVisible());
    EXPECT_EQ(getIntValue(keys::te_guide, 0), 3);
}

// The icon guide as drawn: the home dimmed but for the icon, its text panel and finger there, and
// no picture missing.
TEST_F(TreasureExpressTutorialTest, TheIconGuideDrawsItsPanelAndFingerOverTheDimmedHome) {
    openHome(kEnterFromStartUp, 31);
    seconds(0.6f);
    ASSERT_TRUE(guide()->isVisible());
    // A patch of wall, and the icon's red train where the home placed it.
    const engine::Node* place = home->iconPlace(HomeIcon::TreasureExpress);
    ASSERT_NE(place, nullptr);
    const engine::Vec2 at = place->convertToWorldSpace(place->getAnchorPointInPoints());
    const int wallX = 640, wallY = 400, iconX = static_cast<int>(at.x), iconY = 720 - static_cast<int>(at.y) + 10;
    guide()->setVisible(false);
    shoot("treasure_express_icon_guide_hidden");
    const engine::Color4B wall = canvas_->getPixel(wallX, wallY), icon = canvas_->getPixel(iconX, iconY);
    guide()->setVisible(true);
    shoot("treasure_express_icon_guide");
    EXPECT_EQ(standInPixels(), 0);
    EXPECT_LT(canvas_->getPixel(wallX, wallY).r, wall.r * 0.7f) << "the home is dimmed";
    const engine::Color4B lit = canvas_->getPixel(iconX, iconY);
    EXPECT_EQ(std::tie(lit.r, lit.g, lit.b), std::tie(icon.r, icon.g, icon.b)) << "the icon stands out of the dark";
    std::vector<engine::Color4B> drawn;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) drawn.push_back(canvas_->getPixel(x, y));
    // What each part adds, around where it stands, is what vanishes when it alone is hidden.
    engine::Node* finger = guide()->getChildByName(cardgame::LayerGuide::kFingerName);
    ASSERT_NE(finger, nullptr);
    const struct {
        engine::Node* part;
        int halfWidth, halfHeight, dx;
        const char* what;
        // The finger points left at the icon: its hand lies right of its tip.
    } parts[] = {{guide()->textPanel, 300, 50, 0, "text panel"}, {finger, 50, 40, 60, "finger"}};
    for (const auto& p : parts) {
        const engine::Vec2 at = p.part->convertToWorldSpace(p.part->getAnchorPointInPoints());
        const int x0 = static_cast<int>(at.x) + p.dx - p.halfWidth, y0 = 720 - static_cast<int>(at.y) - p.halfHeight;
        p.part->setVisible(false);
        shoot("treasure_express_icon_guide_without_part");
        p.part->setVisible(true);
        int changed = 0;
        for (int y = y0; y < y0 + 2 * p.halfHeight; ++y)
            for (int x = x0; x < x0 + 2 * p.halfWidth; ++x) {
                const engine::Color4B a = drawn[y * 1280 + x], b = canvas_->getPixel(x, y);
                changed += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        EXPECT_GT(changed, p.halfWidth * p.halfHeight) << p.what << ": a quarter of its box";
    }
}

}  // namespace
