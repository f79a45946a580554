/*
 * Adds score to a running level, lets game time pass and checks the fill, thumb, lit marks and
 * star count of the HUD's bar. Each test writes level 30 with star scores of its own and starts
 * it. addScore sets the target at once, the fill climbs towards it over later frames, and the star
 * count follows the fill, while updateStars settles the count from the score straight away.
 */
#include <gtest/gtest.h>

#include <string>

#include "cardgame/LevelSession.h"
#include "cardgame/layers/ItemStarProgress.h"
#include "cardgame/layers/LayerGameUI.h"
#include "engine/ui/LoadingBar.h"
#include "support/GameNamespaces.h"
#include "support/TableFixture.h"

namespace {

const char* kOneCard = "[{\"id\":1,\"t\":0,\"special\":{\"num\":4},\"x\":0,\"y\":100,\"z\":1}]";

class ScoreBar : public TableTest {
protected:
    // A level whose star scores are 1000, 2000 and 3000.
    ItemStarProgress* startBar() {
        // levelJson writes the scores as [100,200,300], 13 characters long. If that text ever
        // changes, find gives npos and replace throws std::out_of_range, so the tests stop here
        // instead of running on other thresholds.
        std::string json = levelJson(kOneCard, 3);
        json.replace(json.find("[100,200,300]"), 13, "[1000,2000,3000]");
        writeLevel(30, json);
        if (start(30) == nullptr) return nullptr;
        return scene_->gameLayer->hud->starBar;
    }
    static int lit(const ItemStarProgress* bar) {
        int n = 0;
        for (engine::Node* mark : bar->marks) n += mark->getChildByName(ItemStarProgress::kLightName) != nullptr;
        return n;
    }
};

TEST_F(ScoreBar, MarksStandAtTheirShareOfTheThirdStar) {
    ItemStarProgress* bar = startBar();
    ASSERT_NE(bar, nullptr);
    // 198 is the full length: 198 * 1000 / 3000 = 66 for the first mark and 198 * 2000 / 3000 =
    // 132 for the second.
    EXPECT_FLOAT_EQ(bar->marks[0]->getPositionX(), 66.0f);
    EXPECT_FLOAT_EQ(bar->marks[1]->getPositionX(), 132.0f);
    EXPECT_FLOAT_EQ(bar->marks[2]->getPositionX(), 198.0f);
}

struct StarCase {
    int score;
    int stars;  // lit by the bar once it has caught up, and settled by updateStars alike
    float percent;
    bool thumb;
};

class ScoreBarStars : public ScoreBar, public ::testing::WithParamInterface<StarCase> {};

TEST_P(ScoreBarStars, TheBarLightsEachMarkItPassesOnce) {
    const StarCase& c = GetParam();
    ItemStarProgress* bar = startBar();
    ASSERT_NE(bar, nullptr);
    ItemStarProgress::addScore(c.score);
    seconds(6.0f);  // the whole bar fills in 5 s
    EXPECT_NEAR(bar->bar->getPercent(), c.percent, 0.5f);
    EXPECT_EQ(bar->thumb->isVisible(), c.thumb);
    EXPECT_EQ(lit(bar), c.stars);
    EXPECT_EQ(ItemStarProgress::getStarsCount(), c.stars);
    ItemStarProgress::updateStars();
    EXPECT_EQ(ItemStarProgress::getStarsCount(), c.stars);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, ScoreBarStars,
                         ::testing::Values(StarCase{100, 0, 3.33f, false},    // at most 5 %: no thumb
                                           StarCase{999, 0, 33.3f, true},     // just short of star 1
                                           StarCase{1000, 1, 33.3f, true},    // on it
                                           StarCase{1999, 1, 66.6f, true},
                                           StarCase{2000, 2, 66.7f, true},
                                           StarCase{3000, 3, 100.0f, true},
                                           StarCase{9000, 3, 100.0f, true}),  // the bar stops full
                         [](const auto& info) { return "Score" + std::to_string(info.param.score); });

TEST_F(ScoreBar, RisesAFifthOfItsLengthASecondAndLightsAStarAsItPasses) {
    ItemStarProgress* bar = startBar();
    ASSERT_NE(bar, nullptr);
    ItemStarProgress::addScore(1500);
    frames(1);
    EXPECT_TRUE(bar->thumb->isVisible()) << "the target is above 5 % at once";
    seconds(1.5f);
    // 20 % a second for 1.5 s gives 30 %, still short of star 1 at 33.3 %. One more second gives
    // 50 %, which is also where 1500 of 3000 stops.
    EXPECT_NEAR(bar->bar->getPercent(), 30.0f, 1.0f);
    EXPECT_EQ(ItemStarProgress::getStarsCount(), 0) << "star 1 waits for the bar";
    seconds(1.0f);
    EXPECT_NEAR(bar->bar->getPercent(), 50.0f, 0.5f);
    EXPECT_EQ(ItemStarProgress::getStarsCount(), 1);
    EXPECT_EQ(lit(bar), 1);
}

TEST_F(ScoreBar, SettlingBelowTheFirstStarChangesNothing) {
    ASSERT_NE(startBar(), nullptr);
    ItemStarProgress::addScore(999);
    // No frame runs after the score is added, so the bar has lit nothing and each count comes from
    // updateStars. 999 + 2001 lands exactly on the third score.
    LevelSession::get().starsCount = 0;
    ItemStarProgress::updateStars();
    EXPECT_EQ(ItemStarProgress::getStarsCount(), 0);
    ItemStarProgress::addScore(2001);
    ItemStarProgress::updateStars();
    EXPECT_EQ(ItemStarProgress::getStarsCount(), 3) << "the won layer settles before the bar has caught up";
}

TEST_F(ScoreBar, ARestartEmptiesTheBarAndPutsOutItsStars) {
    ItemStarProgress* bar = startBar();
    ASSERT_NE(bar, nullptr);
    ItemStarProgress::addScore(2500);
    // 2500 of 3000 is 83.3 %, reached after about 4.2 s, past the marks at 33.3 % and 66.7 %.
    seconds(5.0f);
    ASSERT_EQ(lit(bar), 2);
    scene_->gameLayer->hud->reset();
    EXPECT_EQ(LevelSession::get().score, 0);
    EXPECT_EQ(ItemStarProgress::getStarsCount(), 0);
    EXPECT_EQ(lit(bar), 0);
    EXPECT_FLOAT_EQ(bar->bar->getPercent(), 0.0f);
    EXPECT_FALSE(bar->thumb->isVisible());
    scene_->gameLayer->hud->reset();
    EXPECT_EQ(lit(bar), 0);
}

TEST_F(ScoreBar, ALevelWithoutStarScoresShowsNoMarksAndNeverDividesByZero) {
    std::string json = levelJson(kOneCard, 3);
    // The third score is what the fill is divided by; with it at zero the bar has to stay at 0 %
    // although 500 points come in.
    json.replace(json.find("[100,200,300]"), 13, "[0,0,0]");
    writeLevel(30, json);
    ASSERT_NE(start(30), nullptr);
    ItemStarProgress* bar = scene_->gameLayer->hud->starBar;
    ItemStarProgress::addScore(500);
    seconds(1.0f);
    EXPECT_FLOAT_EQ(bar->bar->getPercent(), 0.0f);
    EXPECT_FALSE(bar->marks[0]->isVisible());
    ItemStarProgress::updateStars();
    EXPECT_EQ(ItemStarProgress::getStarsCount(), 0);
}

}  // namespace
