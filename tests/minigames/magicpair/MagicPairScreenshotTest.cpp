/*
 * Draws the path, the board and the win popup on the running scene, takes a screenshot of each and
 * counts pixels of the expected colours inside rectangles. The counts are mostly lower limits, so
 * small changes in the drawing pass while a missing picture fails. The stage and tickets have to
 * be stored and reloaded before a layer is created.
 */
#include <gtest/gtest.h>

#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "core/StringPool.h"
#include "minigames/events/LayerMiniGameStart.h"
#include "minigames/events/MiniGameEvent.h"
#include "minigames/magicpair/LayerMagicPairBoard.h"
#include "minigames/magicpair/MagicPairPopups.h"
#include "minigames/magicpair/NodeMagicPairCard.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "support/HomeScreenshot.h"

namespace {

using namespace peaks::minigames;

// The red and green limits matter as much as the blue: (150, 120, 230) passes, while white fails
// on green.
bool purple(const engine::Color4B& c) { return c.b > 200 && c.g < 170 && c.r > 100 && c.r < 215; }
bool gold(const engine::Color4B& c) { return c.r > 230 && c.g > 150 && c.g < 235 && c.b < 140; }
// The upper limit on blue keeps pure white out: (250, 235, 210) is paper, (255, 255, 255) is not.
bool paper(const engine::Color4B& c) { return c.r > 240 && c.g > 220 && c.b > 185 && c.b < 235; }

class MagicPairScreenshotTest : public HomeScreenshotTest {
protected:
    void SetUp() override {
        HomeScreenshotTest::SetUp();
        // Puts the event's end 25 hours ahead of the game clock, so it is still running during the
        // test.
        store()->setDoubleForKey("magicpair_run_endtime", getNowSecs() + 90000.0);
    }
    void setStage(int stage, int tickets) {
        setIntValue(keys::magicpair_level, stage);
        setIntValue(keys::magicpair_run_ticket, tickets);
        magicPair().reload();
    }
};

// The path: the starry stage, the drapes at both sides, the chests above the bar and the bar's fill.
TEST_F(MagicPairScreenshotTest, ThePathPopupShowsItsStagesChestsAndCurtain) {
    setStage(4, 90);
    auto* popup = LayerMagicPairStart::create();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup, 0, getPoolString(pool::start_popup));
    seconds(1.0f);
    shoot("magic_pair_path");
    EXPECT_EQ(standInPixels(), 0);
    EXPECT_GT(count(200, 230, 1080, 500, purple), 60000);  // the path's stage
    EXPECT_GT(count(90, 180, 290, 460, [](const engine::Color4B& c) { return c.b > 150 && c.r > 100 && c.g < 120; }), 8000);  // left drape
    EXPECT_GT(count(190, 260, 1090, 430, gold), 3000);  // chests, done stages and the bar's fill
    // With 90 tickets the first chest is done and the second still shows frame 0.
    EXPECT_EQ(popup->chestFrame(0), LayerMiniGameStart::kStageDone);
    EXPECT_EQ(popup->chestFrame(1), 0);
}

// Mid-game: two cards turned face up among the face-down backs on the velvet.
TEST_F(MagicPairScreenshotTest, TheBoardMidGameShowsBacksAndTurnedFaces) {
    setStage(5, 0);
    auto* board = LayerMagicPairBoard::create();
    ASSERT_NE(board, nullptr);
    scene->addChild(board, 0, getPoolString(pool::magic_pair_board_layer));
    seconds(1.2f);
    NodeMagicPairCard* a = board->cards[0];
    // Index 5 needs at least six cards, which stage 5 has. Index 1 is left alone as the face-down
    // card to compare with.
    NodeMagicPairCard* b = board->cards[5];
    board->pickCard(a);
    board->pickCard(b);
    // Later, the check would turn the two back or take them off the board, and the picture would
    // show neither face.
    seconds(0.62f);  // both turned, the check not yet run
    shoot("magic_pair_board");
    EXPECT_EQ(standInPixels(), 0);
    const engine::Vec2 pa = a->placeholder()->getParent()->convertToWorldSpace(a->placeholder()->getPosition());
    // World y runs up from the bottom and picture rows run down from the top of 720, so y 500
    // becomes row 220.
    const int ax = static_cast<int>(pa.x), ay = 720 - static_cast<int>(pa.y);
    EXPECT_GT(count(ax - 40, ay - 50, ax + 40, ay + 50, paper), 1500);  // a turned card's paper
    const engine::Vec2 pc = board->cards[1]->placeholder()->getParent()->convertToWorldSpace(board->cards[1]->placeholder()->getPosition());
    const int cx = static_cast<int>(pc.x), cy = 720 - static_cast<int>(pc.y);
    EXPECT_EQ(count(cx - 40, cy - 50, cx + 40, cy + 50, paper), 0);  // a face-down card shows its back
    EXPECT_GT(count(0, 0, 1280, 720, purple), 200000);
}

TEST_F(MagicPairScreenshotTest, TheWinPopupBurstsOverTheBoard) {
    setStage(1, 0);
    auto* board = LayerMagicPairBoard::create();
    ASSERT_NE(board, nullptr);
    scene->addChild(board);
    auto* win = LayerMagicPairWin::create();
    ASSERT_NE(win, nullptr);
    // Shown directly over an unplayed board; the order of 1 puts it above the board's 0.
    scene->addChild(win, 1);
    seconds(0.6f);
    shoot("magic_pair_win");
    EXPECT_EQ(standInPixels(), 0);
    EXPECT_GT(count(540, 260, 740, 460, gold), 12000);  // the emblem
}

}  // namespace
