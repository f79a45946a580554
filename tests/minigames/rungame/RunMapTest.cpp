#include <gtest/gtest.h>

#include <cmath>

#include "RunGameFixture.h"
#include "minigames/rungame/LayerRunGuide.h"

namespace {

struct MapCase {
    int stage, restarts, map;
};

// The map: the stage plus the restarts (at most five), never past the maps built.
TEST_F(RunGameTest, TheMapOfAStageCountsItsRestarts) {
    const MapCase cases[] = {{1, 0, 1}, {3, 2, 5}, {8, 7, 13}, {8, 5, 13}, {6, 9, 11}};
    for (const MapCase& c : cases) {
        setStage(c.stage, c.restarts);
        EXPECT_EQ(Map::level(), c.map) << c.stage << " after " << c.restarts;
    }
}

TEST_F(RunGameTest, TheNextMapCounterWrapsAfterTwelve) {
    setIntValue(keys::monkey_run_level, 12);
    Map::nextMapLevel();
    EXPECT_EQ(getIntValue(keys::monkey_run_level, 0), 13);
    Map::nextMapLevel();
    EXPECT_EQ(getIntValue(keys::monkey_run_level, 0), 1);
}

// Slowed, the map scrolls a third as fast; a flag at the map's start stops it at once with the
// progress full instead of a division by nothing.
TEST_F(RunGameTest, SlowedScrollingAndAFlagAtTheStart) {
    ASSERT_NE(openMap(1), nullptr);
    float x = mapNode()->getPositionX();
    frames(30);
    const float normal = x - mapNode()->getPositionX();
    Map::slowDown();
    x = mapNode()->getPositionX();
    frames(30);
    EXPECT_NEAR((x - mapNode()->getPositionX()) * 3, normal, 1);
    Map::restoreSpeed();
    level()->map()->finishNode()->setPositionX(0);
    frames(2);
    EXPECT_TRUE(Map::state().isToPos);
    EXPECT_FALSE(std::isnan(Map::state().progress));
    EXPECT_FLOAT_EQ(Map::state().progress, 1);
}

// The tap lesson opens a second into map 1, lights a mark per tap and closes after the third.
TEST_F(RunGameTest, TheTapLessonCountsThreeTapsAndCloses) {
    setIntValue(keys::run_tap_count, 0);
    ASSERT_NE(openMap(1), nullptr);
    Map::stop();
    seconds(1.1f);
    auto* guide = dynamic_cast<LayerRunGuide*>(level()->getChildByName(getPoolString(pool::node_3142x)));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->lesson(), LayerRunGuide::kTap);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(guide->isClosing());
        player()->state = kRun;
        tapScreen();
    }
    EXPECT_EQ(LayerRunGuide::tapCount(), 3);
    EXPECT_TRUE(guide->isClosing());
}

// The swipe lesson opens on a platform landing once taps are learnt, and a dive ends it.
TEST_F(RunGameTest, TheSwipeLessonOpensOnAPlatformAndADiveEndsIt) {
    setIntValue(keys::run_guide_swip, 0);
    ASSERT_NE(openMap(1), nullptr);
    auto* root = engine::Node::create();
    mapNode()->addChild(root);
    auto* sky = NodeSkyGround::create();
    sky->bindMapNode(root, level(), 2);
    engine::PhysicsContact c;
    c.nodeA = level()->playerNode();
    c.nodeB = root;
    c.normal = {0, -1};
    player()->state = kFall;
    EXPECT_TRUE(level()->onContactBegin(c));
    auto* guide = dynamic_cast<LayerRunGuide*>(level()->getChildByName(getPoolString(pool::node_3142x)));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->lesson(), LayerRunGuide::kSwipe);
    player()->state = kJump;
    player()->goDown();
    EXPECT_TRUE(LayerRunGuide::isSwipeDone());
    EXPECT_TRUE(guide->isClosing());
}

}  // namespace
