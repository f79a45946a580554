/*
 * Feeds pairs of cards to canPlayOn and pairs of numbers to isAdjacentNumber and compares the
 * answers with fixed tables. The case table sets only type and number, so the blocking fields keep
 * their CardData defaults there. A separate test then raises those fields on a pair that otherwise
 * plays, which keeps the number rule and the blocks apart.
 */
#include <gtest/gtest.h>

#include "cardgame/model/MatchRule.h"
#include "support/GameNamespaces.h"

namespace {

CardData card(int t, int num) {
    CardData d;
    d.type = t;
    d.num = num;
    return d;
}

// pt and pn belong to the card being played, tt and tn to the card beneath it. Numbers run from 0
// to 12 in a ring: {2, 0, 1, 12, true} puts a 0 on a 12.
struct MatchCase {
    int pt, pn, tt, tn;
    bool plays;
};

class MatchRule : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchRule, FollowsOneUpOneDownWithWildsAndAnyNumbers) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(canPlayOn(card(c.pt, c.pn), card(c.tt, c.tn)), c.plays)
        << "card t" << c.pt << " n" << c.pn << " on t" << c.tt << " n" << c.tn;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchRule,
    ::testing::Values(
        MatchCase{0, 4, 2, 5, true}, MatchCase{3, 6, 1, 5, true}, MatchCase{0, 5, 0, 5, false},
        MatchCase{1, 7, 2, 5, false},
        // king and ace wrap
        MatchCase{2, 0, 1, 12, true}, MatchCase{2, 11, 1, 12, true}, MatchCase{0, 12, 3, 0, true},
        MatchCase{0, 1, 3, 0, true}, MatchCase{0, 2, 3, 0, false},
        // any-number cards match only their own suit
        MatchCase{2, 7, 2, 100, true}, MatchCase{1, 7, 2, 100, false}, MatchCase{2, 100, 2, 3, true},
        MatchCase{3, 100, 2, 3, false},
        // wild cards
        MatchCase{5, -1, 2, 9, true}, MatchCase{2, 9, 5, -1, true}, MatchCase{24, -1, 5, -1, true},
        MatchCase{24, -1, 25, -1, false}, MatchCase{24, -1, 1, 3, true}, MatchCase{24, -1, 2, 3, false},
        MatchCase{3, 8, 25, -1, true}, MatchCase{0, 8, 25, -1, false}, MatchCase{25, -1, 25, -1, true},
        // other kinds never play by the rule
        MatchCase{8, 4, 2, 5, false}, MatchCase{2, 5, 8, 4, false}));

TEST(MatchRuleBlocks, SandglassFlowersAndLockKeepACardBack) {
    const CardData top = card(2, 5);
    CardData p = card(0, 4);
    EXPECT_TRUE(canPlayOn(p, top));
    p.sandglass = 1;
    EXPECT_FALSE(canPlayOn(p, top));
    // Cleared before the next block is set, so each refusal comes from one field alone.
    p.sandglass = 0;
    p.flowers = 1;
    EXPECT_FALSE(canPlayOn(p, top));
    p.flowers = 0;
    p.lock = 1;
    EXPECT_FALSE(canPlayOn(p, top));
}

TEST(AdjacentNumber, WrapsAndRejectsOutOfRange) {
    EXPECT_TRUE(isAdjacentNumber(12, 0));
    EXPECT_TRUE(isAdjacentNumber(0, 12));
    EXPECT_TRUE(isAdjacentNumber(6, 7));
    EXPECT_FALSE(isAdjacentNumber(6, 6));
    // Differing by one is not enough: 99 and 100, or 12 and 13, are refused because a number lies
    // outside 0 to 12.
    EXPECT_FALSE(isAdjacentNumber(100, 99));
    EXPECT_FALSE(isAdjacentNumber(13, 12));
    EXPECT_FALSE(isAdjacentNumber(-1, 0));
}

}  // namespace
