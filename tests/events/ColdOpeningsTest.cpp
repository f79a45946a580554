#include <gtest/gtest.h>

#include <vector>

#include "app/GameApplication.h"
#include "core/GameClock.h"
#include "cardgame/layers/LevelWonHooks.h"
#include "core/HomeHooks.h"
#include "core/ui/TextWarmUp.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/platform/LocalTime.h"
#include "events/board/BoardSetUp.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/asiajourney/LayerAsiaJourney.h"
#include "support/CalendarFixture.h"
#include "support/HomeFixture.h"

namespace {

using namespace peaks::board;
using AJ = AsiaJourney;

// Screens that open with no tap on their icon: each opens with its texts already loaded.
class ColdOpeningsTest : public HomeTest {
public:
    using HomeTest::frames;
    using HomeTest::seconds;

    static std::vector<ui::ScreenText> boardTexts() {
        std::vector<ui::ScreenText> texts;
        LayerAsiaJourney::addScreenTexts(texts);
        return texts;
    }

protected:
    void SetUp() override {
        HomeTest::SetUp();
        GameApplication::setUpAssets();
        installBoardEvents();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        holdOtherEvents({kActivityAsiaJourney});
    }
    // Whether the board opened within `limit` seconds with its texts loaded before its frame.
    struct Opening {
        bool opened = false;
        bool warmedBefore = false;
    };
    Opening untilTheBoardOpens(float limit) {
        for (int f = 0; f < static_cast<int>(limit * 60); ++f) {
            const bool warmed = ui::textsWarmed(boardTexts());
            frames(1);
            if (LayerAsiaJourney::findIn(home) != nullptr) return {true, warmed};
        }
        return {};
    }
};

// The won layer of the level before: its idle frames, as a player reads it.
void wonLayerIdles(ColdOpeningsTest& t, float seconds) {
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    t.frames(1);
    for (const auto& booked : cardgame::levelWonHooks().onLevelWon)
        if (booked) booked(3);
    t.seconds(seconds);
}

// The journey ran while the level was played: the queue opens its board on the home after the
// win, half a second in, warmed by the won layer's idle frames.
TEST_F(ColdOpeningsTest, TheBoardTheQueueOpensAfterAWonLevelOpensWarm) {
    AJ::setEndTime(getNowSecs() + 300000);
    AJ::reset();
    wonLayerIdles(*this, 3);
    openHome(kEnterAfterWin, 40);
    ASSERT_GT(AJ::getLeftTime(), 0);
    const Opening o = untilTheBoardOpens(3);
    ASSERT_TRUE(o.opened);
    EXPECT_TRUE(o.warmedBefore);
}

// An icon whose popup may open its screen by itself (a guide pointing at it, a link) warms that
// screen at once on home and before home's other warm-ups, not after two idle seconds.
TEST_F(ColdOpeningsTest, AnIconWhosePopupMayOpenItsScreenWarmsItFirstAndAtOnce) {
    openHome(kEnterFromStartUp, 40);
    ASSERT_GT(AJ::getLeftTime(), 0);
    int frame = 0;
    for (; frame < 600 && !ui::textsWarmed(boardTexts()); ++frame) frames(1);
    EXPECT_LT(frame, 120) << "warmed within two seconds";
}

// An event that has ended shows no icon and warms nothing of its screen, on the won layer or
// however long home idles.
TEST_F(ColdOpeningsTest, AnEndedEventWarmsNothing) {
    openHome(kEnterFromOtherScene, 40);
    ASSERT_GT(AJ::getLeftTime(), 0);
    AJ::setEndTime(getNowSecs() - 10);
    wonLayerIdles(*this, 5);
    openHome(kEnterFromOtherScene, 40);
    ASSERT_LE(AJ::getLeftTime(), 0);
    seconds(20);
    EXPECT_FALSE(ui::textsWarmed(ColdOpeningsTest::boardTexts()));
}

}  // namespace
