#include <gtest/gtest.h>

#include "app/GameApplication.h"
#include "cardgame/layers/LayerGuide.h"
#include "engine/platform/LocalTime.h"
#include "engine/ui/Text.h"
#include "events/board/BoardSetUp.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/asiajourney/LayerAsiaJourney.h"
#include "support/CalendarFixture.h"
#include "support/HomeFixture.h"

namespace {

using namespace peaks::board;
using AJ = AsiaJourney;

class AsiaJourneyHomeTest : public HomeTest, public ::testing::WithParamInterface<EnterLevelFromType> {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        GameApplication::setUpAssets();
        installBoardEvents();
    }
};

// The calendar starts the journey on home and the popup queue opens its board: the board's first
// guide waits its turn and then shows over the board, and the roll it points at is taken.
TEST_P(AsiaJourneyHomeTest, TheQueueOpensTheStartedJourneyAndItsFirstGuideShowsOverIt) {
    const EnterLevelFromType from = GetParam();
    engine::LocalTime::setLocal(2026, 6, 1, 12, 0, 0);
    holdOtherEvents({kActivityAsiaJourney});
    SceneHome* scene = openHome(from, 40);
    ASSERT_NE(scene, nullptr);
    ASSERT_GT(AJ::getLeftTime(), 0);
    seconds(2.0f);
    LayerAsiaJourney* board = LayerAsiaJourney::findIn(scene);
    ASSERT_NE(board, nullptr);
    auto* guide = peaks::cardgame::LayerGuide::instance();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(AJ::getGuideStep(), 1);
    ASSERT_NE(guide->textLabel, nullptr);
    EXPECT_EQ(guide->textLabel->getString(), "Tap the die to roll and travel across Asia!");
    tap(board->rollButton());
    EXPECT_FALSE(guide->isVisible());
    tap(board->rollButton());
    seconds(0.2f);
    EXPECT_TRUE(board->isMoving());
}

// The queue goes on past the board after a level, and stops with it on a visit from another scene.
INSTANTIATE_TEST_SUITE_P(Entries, AsiaJourneyHomeTest,
                         ::testing::Values(kEnterFromOtherScene, kEnterAfterLeavingLevel, kEnterAfterWin));

}  // namespace
