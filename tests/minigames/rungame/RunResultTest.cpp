#include <gtest/gtest.h>

#include "RunGameFixture.h"
#include "core/NodeVideoBridge.h"
#include "core/Notices.h"
#include "engine/ui/Text.h"
#include "home/SceneHome.h"
#include "minigames/events/LayerMiniGameStart.h"
#include "minigames/rungame/ItemBananaCount.h"
#include "minigames/rungame/LayerRunPopups.h"
#include "minigames/rungame/LayerRunWin.h"
#include "names/NoticeNames.h"

namespace {

class RunResultTest : public RunGameTest {
public:
    // A run at its flag with `bananas` taken, the result open over it.
    LayerRunWin* finish(int bananas, bool videoReady) {
        NodeVideoBridge::state().isReady = videoReady;
        if (openMap(2) == nullptr) return nullptr;
        Map::state().isToPos = true;
        Map::stop();
        // A step from the flag, with no banana left on the way.
        for (const char* group : {"Bananas", "5Bananas"}) mapNode()->removeChildByName(group);
        player()->root()->setPositionX(Map::state().screenW - Map::kStopMargin - 1);
        LayerRunUI::bananaCount() = bananas;
        seconds(1.0f);
        engine::Scene* top = engine::Director::getInstance()->getRunningScene();
        return top != nullptr ? dynamic_cast<LayerRunWin*>(top->getChildByName("Layer")) : nullptr;
    }
    static size_t scenes() { return engine::Director::getInstance()->getSceneStack().size(); }
    static bool atHome() {
        return dynamic_cast<SceneHome*>(engine::Director::getInstance()->getRunningScene()) != nullptr;
    }
};

// With no video the screen shows the run's bananas once and the claim pays exactly that, at once.
TEST_F(RunResultTest, ClaimPaysTheRunsBananasAndGoesHome) {
    LayerRunWin* win = finish(37, false);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(player()->state, kFinished);
    EXPECT_FALSE(win->videoButton()->isVisible());
    EXPECT_EQ(win->amountText()->getString(), "x37");
    EXPECT_TRUE(minigames::monkeyRun().isFinished());
    tap(win->claimButton());
    EXPECT_EQ(ItemBananaCount::count(), 37);
    seconds(LayerRunWin::kPayDelay + 1.5f);
    EXPECT_TRUE(atHome());
    EXPECT_EQ(scenes(), 1u);
    EXPECT_EQ(getIntValue(keys::monkey_run_level, 1), 2);
    EXPECT_EQ(ItemBananaCount::count(), 37);
}

TEST_F(RunResultTest, ARunWithoutBananasPaysNothingAndStillFinishes) {
    LayerRunWin* win = finish(0, false);
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(minigames::monkeyRun().isFinished());
    tap(win->claimButton());
    seconds(LayerRunWin::kPayDelay + 2.5f);
    EXPECT_TRUE(atHome());
    EXPECT_EQ(ItemBananaCount::count(), 0);
    // Home reopens the monkey run's path first.
    engine::Scene* home = engine::Director::getInstance()->getRunningScene();
    EXPECT_NE(home->getChildByName(getPoolString(pool::monkey_run_start_popup)), nullptr);
}

// The pointer stopped in the x4 zone and a watched video pays four times; another video's report is ignored.
TEST_F(RunResultTest, AWatchedVideoPaysThePointersFactor) {
    LayerRunWin* win = finish(25, true);
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->claimButton()->isVisible());
    win->watchVideo();
    win->multiplier = 4;
    NodeVideoBridge::state().type = kVideoFreeCoins;
    postNotice(notice::msg_video_watched);
    EXPECT_FALSE(win->paid());
    NodeVideoBridge::state().type = kVideoLevelStartBooster;
    postNotice(notice::msg_video_watched);
    EXPECT_TRUE(win->paid());
    EXPECT_EQ(ItemBananaCount::count(), 100);
}

// The pointer's zones: x4 from the start, x3, x2 and x1 as it swings right.
TEST_F(RunResultTest, ThePointerShowsTheFactorOfItsZone) {
    LayerRunWin* win = finish(10, true);
    ASSERT_NE(win, nullptr);
    const int seen = win->multiplier;
    EXPECT_GE(seen, 1);
    EXPECT_LE(seen, 4);
    const float r = win->pointer()->getRotation();
    const int zone = r < -20 ? 4 : r < 25 ? 3 : r < 65 ? 2 : 1;
    EXPECT_NEAR(zone, seen, 1);
    EXPECT_EQ(win->amountText()->getString(), "x" + std::to_string(10 * seen));
}

// Pause holds the world still; quitting from the pause panel leaves only the home scene.
TEST_F(RunResultTest, PauseFreezesTheRunAndQuitLeavesOneScene) {
    ASSERT_NE(openMap(1), nullptr);
    seconds(0.5f);
    run->openPause();
    frames(2);
    const float x = mapNode()->getPositionX();
    const engine::Vec2 at = player()->root()->getPosition();
    seconds(1);
    EXPECT_FLOAT_EQ(mapNode()->getPositionX(), x);
    EXPECT_EQ(player()->root()->getPosition(), at);
    auto* panel = dynamic_cast<LayerRunSetting*>(engine::Director::getInstance()->getRunningScene()->getChildByName("Layer"));
    ASSERT_NE(panel, nullptr);
    tap(panel->quitButton);
    frames(30);
    auto* quit = dynamic_cast<LayerRunQuitLevel*>(panel->getParent()->getChildByName("LayerRunQuitLevel"));
    ASSERT_NE(quit, nullptr);
    tap(quit->quitButton());
    seconds(1.5f);
    EXPECT_TRUE(atHome());
    EXPECT_EQ(scenes(), 1u);
}

// Resume pops the pause scene and the run goes on.
TEST_F(RunResultTest, ResumeGoesBackToTheRun) {
    ASSERT_NE(openMap(1), nullptr);
    run->openPause();
    frames(30);
    auto* panel = dynamic_cast<LayerRunSetting*>(engine::Director::getInstance()->getRunningScene()->getChildByName("Layer"));
    ASSERT_NE(panel, nullptr);
    panel->resumeRun();
    seconds(0.5f);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), run);
    const float x = mapNode()->getPositionX();
    frames(10);
    EXPECT_LT(mapNode()->getPositionX(), x);
}

}  // namespace
