#include <gtest/gtest.h>

#include "RunGameFixture.h"

namespace {

class RunGamePilotTest : public RunGameTest, public ::testing::WithParamInterface<int> {};

// Every map can be finished: the scripted player reaches the flag of each stage's map.
TEST_P(RunGamePilotTest, TheScriptedPlayerReachesTheFlag) {
    ASSERT_NE(openMap(GetParam()), nullptr);
    ASSERT_EQ(level()->mapNumber(), GetParam());
    ASSERT_TRUE(pilotToEnd()) << "died at map x " << mapNode()->getPositionX() << " state " << player()->state << " near " << lastDeath;
    EXPECT_TRUE(Map::state().isToPos);
    EXPECT_EQ(player()->state, peaks::rungame::kFinished);
}

INSTANTIATE_TEST_SUITE_P(Maps, RunGamePilotTest, ::testing::Range(1, 14));

}  // namespace
