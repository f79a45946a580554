#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "app/GameApplication.h"
#include "cardgame/layers/LayerGuide.h"
#include "core/ui/PopupArbiter.h"
#include "engine/director/GLView.h"
#include "engine/events/KeyCode.h"
#include "engine/platform/LocalTime.h"
#include "eventkit/EventIcon.h"
#include "events/board/BoardSetUp.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/asiajourney/LayerAsiaJourney.h"
#include "support/CalendarFixture.h"
#include "support/HomeFixture.h"

namespace {

using namespace peaks::board;
using AJ = AsiaJourney;
using peaks::cardgame::LayerGuide;

// Home far into the game, the journey the one event running, with a view so that a guide's tap is
// passed on as the player's finger would be.
class AsiaJourneyGuideLeaveTest : public HomeTest {
public:
    using HomeTest::openHome;
    void SetUp() override {
        HomeTest::SetUp();
        auto* view = engine::GLView::createWithFrameSize("test", engine::Size(1280, 720));
        view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::EXACT_FIT);
        engine::Director::getInstance()->setOpenGLView(view);
        GameApplication::setUpAssets();
        installBoardEvents();
        engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
        setIntValue(keys::daily_time_day, getDayOfYear());
        holdOtherEvents({kActivityAsiaJourney});
    }
    // Home entered; the queue's board, once built.
    LayerAsiaJourney* openBoard() {
        if (openHome(kEnterFromOtherScene, 200) == nullptr) return nullptr;
        LayerAsiaJourney* board = nullptr;
        for (int i = 0; i < 300 && (board == nullptr || board->isBuilding()); ++i) {
            frames(1);
            board = LayerAsiaJourney::findIn(home);
        }
        return board;
    }
    static LayerGuide* guide() { return LayerGuide::instance(); }
    // The next guide of the board, waited for (a roll plays out first).
    static bool guideShows() {
        for (int i = 0; i < 600 && !guide()->isGuiding(); ++i) testdriver::frames(1);
        return guide()->isGuiding();
    }
    // The player's finger on what the guide lights: on the board's piece, or on the die it passes on.
    static void tapLit() { testdriver::tap(guide()->touchZone); }
    // The two guides of a first roll followed, then the board closed by its button.
    static void followAndClose(LayerAsiaJourney* board) {
        ASSERT_TRUE(guideShows());
        tapLit();
        ASSERT_TRUE(guideShows());
        EXPECT_EQ(AJ::getGuideStep(), 2);
        tapLit();
        EXPECT_FALSE(guide()->isGuiding());
        testdriver::tap(board->closeButton());
    }
    static void press(engine::KeyCode code) {
        auto* events = engine::Director::getInstance()->getEventDispatcher();
        events->handleKey(code, true);
        events->handleKey(code, false);
    }
};

struct LeaveCase {
    const char* name;
    // What the player does once the board is built (the first guide shows 0.7 s after).
    std::function<void(AsiaJourneyGuideLeaveTest&, LayerAsiaJourney*)> act;
    int stepAfter;
};

const LeaveCase kCases[] = {
    {"closed just before the first guide shows",
     [](AsiaJourneyGuideLeaveTest&, LayerAsiaJourney* board) {
         testdriver::seconds(0.5f);
         testdriver::tap(board->closeButton());
     },
     1},
    {"the guide covers the close button; followed, then closed",
     [](AsiaJourneyGuideLeaveTest&, LayerAsiaJourney* board) {
         ASSERT_TRUE(AsiaJourneyGuideLeaveTest::guideShows());
         testdriver::tap(board->closeButton());
         testdriver::seconds(0.5f);
         EXPECT_EQ(board->getParent(), LayerGuide::instance()->getParent());
         ASSERT_TRUE(LayerGuide::instance()->isGuiding());
         AsiaJourneyGuideLeaveTest::followAndClose(board);
     },
     2},
    {"closed just before the building guide shows",
     [](AsiaJourneyGuideLeaveTest&, LayerAsiaJourney* board) {
         AJ::setGuideStep(2);
         const std::vector<int>& types = board->cellTypes();
         const auto building = std::find_if(types.begin() + 1, types.end(), [](int t) { return t >= AJ::kCellFirstBuilding; });
         AJ::setPlayerCell(static_cast<int>(building - types.begin()) - 1);
         testdriver::seconds(1.0f);
         testdriver::tap(board->rollButton());
         for (int i = 0; i < 600 && board->isMoving(); ++i) testdriver::frames(1);
         testdriver::seconds(0.2f);
         testdriver::tap(board->closeButton());
     },
     3},
    {"the host's back key changes nothing; followed, then closed",
     [](AsiaJourneyGuideLeaveTest&, LayerAsiaJourney* board) {
         ASSERT_TRUE(AsiaJourneyGuideLeaveTest::guideShows());
         AsiaJourneyGuideLeaveTest::press(engine::KeyCode::KEY_BACK);
         testdriver::seconds(0.5f);
         EXPECT_EQ(board->getParent(), LayerGuide::instance()->getParent());
         AsiaJourneyGuideLeaveTest::followAndClose(board);
     },
     2},
    {"the journey ends while the guide shows",
     [](AsiaJourneyGuideLeaveTest&, LayerAsiaJourney* board) {
         ASSERT_TRUE(AsiaJourneyGuideLeaveTest::guideShows());
         engine::LocalTime::advance(AJ::getLeftTime() + 60.0);
         testdriver::seconds(1.0f);
         // The open board plays on to the player's close.
         EXPECT_EQ(board->getParent(), LayerGuide::instance()->getParent());
         AsiaJourneyGuideLeaveTest::followAndClose(board);
     },
     2},
    {"the game stops mid-guide and starts again",
     [](AsiaJourneyGuideLeaveTest& t, LayerAsiaJourney*) {
         ASSERT_TRUE(AsiaJourneyGuideLeaveTest::guideShows());
         SceneHome* again = t.openHome(kEnterFromOtherScene, 200);
         ASSERT_NE(again, nullptr);
         testdriver::seconds(2.0f);
         auto* icon = dynamic_cast<peaks::eventkit::EventIcon*>(again->getChildByName("AsiaJourneyIcon"));
         ASSERT_NE(icon, nullptr);
         // The new home's queue opens its offers; the player closes them.
         peaks::ui::PopupArbiter* arbiter = peaks::ui::PopupArbiter::of(again);
         for (int i = 0; i < 10 && arbiter->showing() != nullptr && LayerAsiaJourney::findIn(again) == nullptr; ++i) {
             if (auto* popup = dynamic_cast<peaks::ui::Screen*>(arbiter->showing())) popup->close();
             testdriver::seconds(1.0f);
         }
         if (LayerAsiaJourney::findIn(again) == nullptr) testdriver::tap(icon->button());
         LayerAsiaJourney* board = nullptr;
         for (int i = 0; i < 300 && (board == nullptr || board->isBuilding()); ++i) {
             testdriver::frames(1);
             board = LayerAsiaJourney::findIn(again);
         }
         ASSERT_NE(board, nullptr);
         testdriver::seconds(1.0f);
         EXPECT_FALSE(LayerGuide::instance()->isGuiding()) << "the first guide showed once";
         // The steps go on from the one stored: the first landing's guide.
         testdriver::tap(board->rollButton());
         ASSERT_TRUE(AsiaJourneyGuideLeaveTest::guideShows());
         EXPECT_EQ(AJ::getGuideStep(), 2);
         AsiaJourneyGuideLeaveTest::tapLit();
         testdriver::tap(board->closeButton());
     },
     2},
};

class GuideLeave : public AsiaJourneyGuideLeaveTest, public ::testing::WithParamInterface<int> {};

// Every way the board can go while its guide shows (or is about to): afterwards no guide is lit
// over home, home's own icons take taps again, and the journey's step is the one stored when the
// guide showed.
TEST_P(GuideLeave, NoGuideOutlivesTheBoardItLights) {
    const LeaveCase& c = kCases[GetParam()];
    SCOPED_TRACE(c.name);
    LayerAsiaJourney* board = openBoard();
    ASSERT_NE(board, nullptr);
    c.act(*this, board);
    seconds(1.5f);
    EXPECT_EQ(LayerAsiaJourney::findIn(home), nullptr);
    ASSERT_NE(guide(), nullptr);
    EXPECT_FALSE(guide()->isGuiding());
    EXPECT_EQ(AJ::getGuideStep(), c.stepAfter);
    // The journey's icon on home opens the board again.
    auto* icon = dynamic_cast<peaks::eventkit::EventIcon*>(home->getChildByName("AsiaJourneyIcon"));
    if (AJ::getLeftTime() > 0) {
        ASSERT_NE(icon, nullptr);
        tap(icon->button());
        seconds(1.0f);
        EXPECT_NE(LayerAsiaJourney::findIn(home), nullptr);
    }
}

// A roll holds home's touches (the board's close button with them) until the piece lands, so the
// board never leaves mid-move by the player's hand and home takes taps again after the landing.
TEST_F(AsiaJourneyGuideLeaveTest, TheBoardStaysThroughARollAndHomeTakesTapsAfterTheLanding) {
    LayerAsiaJourney* board = openBoard();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(guideShows());
    tapLit();
    frames(30);
    ASSERT_TRUE(board->isMoving());
    tap(board->closeButton());
    frames(30);
    EXPECT_FALSE(board->isClosing());
    EXPECT_FALSE(home->isTouchable());
    for (int i = 0; i < 600 && board->isMoving(); ++i) frames(1);
    EXPECT_TRUE(home->isTouchable());
}

INSTANTIATE_TEST_SUITE_P(Ways, GuideLeave, ::testing::Range(0, static_cast<int>(std::size(kCases))));

}  // namespace
