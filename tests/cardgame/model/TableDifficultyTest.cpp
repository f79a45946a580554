/*
 * Pins two results of TableDifficulty: the help percentage for a level and play count, and the
 * longest run of cards playable from a starting number. Both are checked as plain static calls on
 * tables of cases, with no table model behind them.
 */
#include <gtest/gtest.h>
#include <vector>

#include "cardgame/model/TableDifficulty.h"
#include "support/GameNamespaces.h"

namespace {

struct HelpCase {
    int level, plays;
    float help;
};

class HelpPercent : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HelpPercent, FallsWithTheLevelAndRisesWithRetries) {
    const HelpCase& c = GetParam();
    EXPECT_NEAR(TableDifficulty::helpPercentFor(c.level, c.plays), c.help, 1e-3) << "level " << c.level;
}

// Within a band the value falls evenly: level 99 gives 45 - 79 * 0.125 = 35.125. Plays do not lift
// level 15, while level 20 climbs from 45 to 60 by the fourth play and stays there.
INSTANTIATE_TEST_SUITE_P(
    Bands, HelpPercent,
    ::testing::Values(HelpCase{1, 1, 100}, HelpCase{3, 9, 100}, HelpCase{4, 1, 50}, HelpCase{10, 1, 50},
                      HelpCase{11, 1, 48.9f}, HelpCase{15, 10, 48.5f}, HelpCase{19, 1, 48.1f},
                      HelpCase{20, 1, 45}, HelpCase{20, 4, 60}, HelpCase{20, 5, 60}, HelpCase{99, 1, 35.125f},
                      HelpCase{100, 1, 34}, HelpCase{200, 1, 28}, HelpCase{500, 1, 22}, HelpCase{1000, 1, 17},
                      HelpCase{2999, 1, 12.0025f}, HelpCase{3000, 1, 11.5f}, HelpCase{3000, 40, 60}));

struct RunCase {
    std::vector<int> nums;
    int from;
    int run;
};

class LongestRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(LongestRun, CountsTheLongestChainOfPlays) {
    const RunCase& c = GetParam();
    EXPECT_EQ(TableDifficulty::getNumCanRemoveCardsCount(c.nums, c.from, 0), c.run) << "from " << c.from;
}

// Each card is used once: from 4, {3, 3, 4} runs 3, 4, 3. From 12, {0, 1} wraps round to give 2.
INSTANTIATE_TEST_SUITE_P(
    Runs, LongestRun,
    ::testing::Values(RunCase{{4, 5, 6}, 3, 3}, RunCase{{4, 5, 6}, 5, 3}, RunCase{{4, 5, 6}, 7, 3},
                      RunCase{{4, 5, 6}, 4, 2}, RunCase{{4, 5, 6}, 6, 2}, RunCase{{4, 5, 6}, 0, 0},
                      RunCase{{4, 5, 6}, 10, 0}, RunCase{{0, 1}, 12, 2}, RunCase{{}, 5, 0},
                      RunCase{{100, 100}, 5, 0}, RunCase{{3, 3, 4}, 4, 3}, RunCase{{2, 4, 9}, 3, 1}, RunCase{{2, 3, 9}, 4, 2}));

}  // namespace
