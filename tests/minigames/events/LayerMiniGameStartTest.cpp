/*
 * Drives the start popups of the two ticket events in a running scene, from the stored path to
 * what the player sees. A test writes the path with setPath(), opens the popup, taps, and lets
 * enough scene time pass for the animations before it looks at the event, the popup and the
 * scene's children. The order matters: the popup acts on the path as it finds it on opening, so a
 * won stage has to be stored before open().
 */
#include <gtest/gtest.h>

#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "core/StringPool.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "home/rewards/RewardPopups.h"
#include "minigames/events/LayerMiniGameRestart.h"
#include "minigames/events/LayerMiniGameShop.h"
#include "minigames/events/LayerMiniGameStart.h"
#include "minigames/magicpair/LayerMagicPairBoard.h"
#include "minigames/rungame/SceneRun.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "support/SceneFixture.h"

namespace {

using namespace peaks::minigames;

class MiniGameStartTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Both events need an end in the future to count as running. 5000 s is far more than the
        // scene time any test here plays.
        store()->setDoubleForKey("magicpair_run_endtime", getNowSecs() + 5000.0);
        store()->setDoubleForKey("monkey_run_endtime", getNowSecs() + 5000.0);
    }
    // Writes the path to the store and then has the event read it again, since the event object
    // may already hold older values. The keys are chosen by comparing addresses, so e must be the
    // very object that monkeyRun() or magicPair() returns.
    void setPath(MiniGameEvent& e, int level, int tickets, bool finished) {
        const bool monkey = &e == &monkeyRun();
        setIntValue(monkey ? keys::monkey_level : keys::magicpair_level, level);
        setIntValue(monkey ? keys::monkey_run_ticket : keys::magicpair_run_ticket, tickets);
        setIntValue(monkey ? keys::monkey_level_finish : keys::magicpair_level_finish, finished ? 1 : 0);
        e.reload();
    }
    template <class Popup>
    Popup* open(PoolSlot name) {
        auto* popup = Popup::create();
        // The child's name is what find() looks up later to tell whether the popup is still there.
        if (popup != nullptr) scene->addChild(popup, 0, getPoolString(name));
        seconds(0.4f);  // opened: the panel stands still under the finger
        return popup;
    }
    template <class T>
    T* find(const std::string& name) const {
        // Gives null both when no child has the name and when the child is of another type.
        return dynamic_cast<T*>(scene->getChildByName(name));
    }
    template <class T>
    int countOf() const {
        int n = 0;
        // Counts direct children of the scene only, so a popup nested in another node is not seen.
        for (engine::Node* c : scene->getChildren()) n += dynamic_cast<T*>(c) != nullptr;
        return n;
    }
};

// Play pays the stage, the curtain opens and the board replaces the popup.
TEST_F(MiniGameStartTest, PlayPaysTheStageAndOpensTheBoard) {
    setPath(magicPair(), 3, 40, false);
    auto* popup = open<LayerMagicPairStart>(pool::start_popup);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ticketText()->getString(), "40");
    EXPECT_FALSE(popup->hint()->isVisible());
    tap(popup->playButton());
    // Stage 3 costs 34, so 40 - 34 = 6 tickets remain.
    EXPECT_EQ(magicPair().getTickets(), 6);
    // The button is off as soon as the stage is paid, so a second tap during the curtain cannot
    // pay again.
    EXPECT_FALSE(popup->playButton()->isEnabled());
    seconds(3.5f);
    EXPECT_EQ(find<LayerMagicPairStart>(getPoolString(pool::start_popup)), nullptr);
    EXPECT_NE(find<LayerMagicPairBoard>(getPoolString(pool::magic_pair_board_layer)), nullptr);
}

TEST_F(MiniGameStartTest, TooFewTicketsOpenTheShopAndPayNothing) {
    // Stage 2 costs 32, so 31 is one ticket short.
    setPath(magicPair(), 2, 31, false);
    auto* popup = open<LayerMagicPairStart>(pool::start_popup);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->hint()->isVisible());
    tap(popup->playButton());
    frames(2);
    EXPECT_EQ(magicPair().getTickets(), 31);
    auto* shop = find<LayerMiniGameShop>("LayerMagicPairShop");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->eventType(), kActivityMagicPair);
}

// Play pays the monkey run's stage and the run game's scene replaces the home scene.
TEST_F(MiniGameStartTest, TheMonkeyRunPaysItsStageAndOpensTheRun) {
    setPath(monkeyRun(), 1, 100, false);
    // Set beforehand so that the check below proves that opening the popup clears the flag.
    LayerMonkeyRunStart::isRestart() = true;
    auto* popup = open<LayerMonkeyRunStart>(pool::monkey_run_start_popup);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(LayerMonkeyRunStart::isRestart());
    // Opening also records the time of showing, which the auto-show gap is measured from.
    EXPECT_GT(getIntValue(keys::monkey_run_showtime, 0), 0);
    tap(popup->playButton());
    seconds(4);
    EXPECT_EQ(monkeyRun().getTickets(), 100 - monkeyRun().getStageCost());
    EXPECT_NE(dynamic_cast<peaks::rungame::SceneRun*>(engine::Director::getInstance()->getRunningScene()), nullptr);
}

struct WonCase {
    const char* name;
    int stage;
    int levelAfter;
    // Includes chests from earlier stages, one for every two stages done: stage 5 gives 5 / 2 = 2
    // open chests although it pays none itself.
    int chestsOpen;  // chest nodes on their last frame once the step ran
    bool chestPopup;
};

// A won stage moves the path on; every second stage pays its chest; stage 8 waits for the restart.
TEST_F(MiniGameStartTest, AWonStageMovesThePathAndPaysItsChest) {
    const WonCase cases[] = {
        {"stage 1", 1, 2, 0, false},
        {"stage 2", 2, 3, 1, true},
        {"stage 5", 5, 6, 2, false},
        {"stage 8", 8, 8, 4, true},
    };
    for (const auto& c : cases) {
        // Popups left from the previous case would be counted by countOf() and spoil the sums
        // below.
        scene->removeAllChildren();
        setPath(magicPair(), c.stage, 0, true);
        auto* popup = open<LayerMagicPairStart>(pool::start_popup);
        ASSERT_NE(popup, nullptr) << c.name;
        // Play stays off while the win is still being worked through, and comes back on only after
        // the chest step.
        EXPECT_FALSE(popup->playButton()->isEnabled()) << c.name;
        seconds(2.0f);
        EXPECT_EQ(magicPair().getLevel(), c.levelAfter) << c.name;
        EXPECT_FALSE(magicPair().isFinished()) << c.name;
        // The reward may appear in either of two popup types, so their sum is checked: one for an
        // even stage, none for an odd one.
        EXPECT_EQ(countOf<peaks::home::LayerChestReward2>() + countOf<peaks::home::LayerReward3>(), c.chestPopup ? 1 : 0) << c.name;
        // The chest needs its own time to reach the last frame, after the path has already moved
        // on.
        seconds(LayerMiniGameStart::kChestSeconds + 0.7f);
        int open = 0;
        for (int j = 0; j < 4; ++j) open += popup->chestFrame(j) == LayerMiniGameStart::kStageDone;
        EXPECT_EQ(open, c.chestsOpen) << c.name;
        EXPECT_EQ(popup->stageFrame(c.stage - 1), LayerMiniGameStart::kStageDone) << c.name;
        EXPECT_TRUE(popup->playButton()->isEnabled()) << c.name;
        // After stage 8 the bar stands on the last chest until the path restarts.
        EXPECT_NEAR(popup->bar()->getPercent(), c.stage == 8 ? 100 : MiniGameStageTable::pathPercent(c.levelAfter), 0.01) << c.name;
        EXPECT_EQ(countOf<LayerMagicPairRestart>(), c.stage == 8 ? 1 : 0) << c.name;
    }
}

TEST_F(MiniGameStartTest, TheRestartAfterStageEightStartsThePathAgain) {
    // The stage is not marked as finished, so no win step runs and the restart popup is the one
    // added by hand below.
    setPath(magicPair(), 8, 0, false);
    auto* popup = open<LayerMagicPairStart>(pool::start_popup);
    ASSERT_NE(popup, nullptr);
    auto* restart = LayerMagicPairRestart::create();
    ASSERT_NE(restart, nullptr);
    scene->addChild(restart, 2);
    frames(1);
    // Showing the restart popup changes nothing yet; the path goes back only at the tap.
    EXPECT_EQ(magicPair().getLevel(), 8);
    tap(restart->actionButton());
    seconds(0.5f);
    EXPECT_EQ(magicPair().getLevel(), 1);
    EXPECT_EQ(countOf<LayerMagicPairRestart>(), 0);
    // The start popup stayed open underneath and has to redraw itself: stages and chests return to
    // frame 0 and the bar to 5 percent, not to 0.
    EXPECT_EQ(popup->stageFrame(0), 0);
    EXPECT_EQ(popup->chestFrame(3), 0);
    EXPECT_NEAR(popup->bar()->getPercent(), 5, 0.01);
}

}  // namespace
