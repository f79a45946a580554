#include <gtest/gtest.h>

#include "RunGameFixture.h"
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
    EXPECT_GT(count(0, 0, 1280, 300, sky), 100000);
    EXPECT_GT(count(0, 600, 1280, 660, grass), 8000);
    const int px = 513, py = 720 - static_cast<int>(player()->root()->getPositionY());
    EXPECT_GT(count(px - 55, py - 120, px + 55, py, monkeyBrown), 1500);
}

}  // namespace
