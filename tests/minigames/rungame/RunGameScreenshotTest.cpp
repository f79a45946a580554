/*
 * Pictures a run midway, in pause and at its result, and checks each picture by counting the
 * pixels of a rectangle that pass a colour test. A test first drives the run to a fixed state,
 * then shoots, then counts. Rectangles are given as left, top, right, bottom with rows counted
 * downwards, and each lower bound stays under the rectangle's area to leave room for whatever else
 * is drawn there.
 */
#include <gtest/gtest.h>

#include "RunGameFixture.h"
#include "core/NodeVideoBridge.h"
#include "minigames/rungame/LayerRunWin.h"

namespace {

bool grass(const engine::Color4B& c) { return c.g > 150 && c.r < 160 && c.b < 110; }
bool sky(const engine::Color4B& c) { return c.b > 200 && c.r < 140; }
bool monkeyBrown(const engine::Color4B& c) { return c.r > 120 && c.r < 220 && c.g > 60 && c.g < 150 && c.b < 90; }

class RunGameScreenshotTest : public RunGameTest {};

// Mid-run: sky and hills behind, the grass of the grounds, the monkey at its place, the HUD.
TEST_F(RunGameScreenshotTest, AMapMidRunShowsTheGroundsTheMonkeyAndTheHud) {
    ASSERT_NE(openMap(3), nullptr);
    collectHazards();
    for (int i = 0; i < 150; ++i) pilotFrame();
    shoot("run_game_mid_run");
    EXPECT_EQ(standInPixels(), 0);
    // The strip has 1280 x 300 = 384000 pixels, so a little over a quarter must be sky.
    EXPECT_GT(count(0, 0, 1280, 300, sky), 100000);
    EXPECT_GT(count(0, 600, 1280, 660, grass), 8000);
    // Node heights grow upwards and picture rows downwards, so the height is taken from 720: a
    // monkey at y 120 stands on row 600, and the box reaches 120 rows up from there.
    const int px = 513, py = 720 - static_cast<int>(player()->root()->getPositionY());
    EXPECT_GT(count(px - 55, py - 120, px + 55, py, monkeyBrown), 1500);
}

// Pause: the panel over a grey still of the run; no bright sky is left.
TEST_F(RunGameScreenshotTest, ThePauseSceneShowsThePanelOverAGreyStill) {
    ASSERT_NE(openMap(3), nullptr);
    collectHazards();
    for (int i = 0; i < 90; ++i) pilotFrame();
    run->openPause();
    frames(40);
    shoot("run_game_pause");
    EXPECT_EQ(standInPixels(), 0);
    // Blue must stay under 120 here and above 200 in sky, so no pixel passes both.
    auto greySky = [](const engine::Color4B& c) { return c.b > c.r + 20 && c.b < 120; };
    EXPECT_GT(count(0, 0, 300, 140, greySky), 30000);
    EXPECT_EQ(count(0, 0, 1280, 140, sky), 0);
    auto paper = [](const engine::Color4B& c) { return c.r > 240 && c.g > 220 && c.b > 185 && c.b < 235; };
    EXPECT_GT(count(360, 240, 920, 520, paper), 60000);
}

// The result over the still: the dial with its coloured zones, the pointer and the bananas.
TEST_F(RunGameScreenshotTest, TheResultShowsTheDialThePointerAndTheBananas) {
    NodeVideoBridge::state().isReady = true;
    ASSERT_NE(openMap(2), nullptr);
    // Bananas left on the way could change the 42 set below.
    for (const char* group : {"Bananas", "5Bananas"}) mapNode()->removeChildByName(group);
    Map::state().isToPos = true;
    Map::stop();
    player()->root()->setPositionX(Map::state().screenW - Map::kStopMargin - 1);
    LayerRunUI::bananaCount() = 42;
    seconds(1.5f);
    shoot("run_game_result");
    EXPECT_EQ(standInPixels(), 0);
    auto zoneRed = [](const engine::Color4B& c) { return c.r > 240 && c.g > 100 && c.g < 140 && c.b < 110; };
    auto zoneBlue = [](const engine::Color4B& c) { return c.b > 240 && c.r > 90 && c.r < 130 && c.g > 180; };
    EXPECT_GT(count(470, 250, 810, 430, zoneRed), 3000);
    EXPECT_GT(count(470, 250, 810, 430, zoneBlue), 3000);
    auto gold = [](const engine::Color4B& c) { return c.r > 230 && c.g > 150 && c.b < 140; };
    EXPECT_GT(count(500, 400, 620, 480, gold), 500);
}

}  // namespace
