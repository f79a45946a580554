#include <gtest/gtest.h>

#include "merge/MergeItems.h"

using namespace peaks::merge;

TEST(MergeItems, PictureNamesAndPrices) {
    EXPECT_EQ(getSpriteName(3, 4), "traveller/cheap/3_coconut4.png");
    EXPECT_EQ(getSpriteName(0, 4), "traveller/cheap/null.png");
    EXPECT_EQ(getSpriteName(3, 0), "traveller/cheap/null.png");
    EXPECT_EQ(getSpriteName(99, 1), "traveller/cheap/null.png");
    EXPECT_EQ(sellPrice(1), 20);
    EXPECT_EQ(sellPrice(16), 50000);
    EXPECT_EQ(buyPrice(3), 0);
    EXPECT_EQ(buyPrice(5), 4000);
    EXPECT_EQ(buyPrice(17), 0);
    EXPECT_TRUE(isBubbleDrop(13, 14));
    EXPECT_FALSE(isBubbleDrop(13, 13));
}

TEST(MergeItems, LevelUpWithinAndAcrossChains) {
    struct Case {
        MergeItem from;
        int chains;
        int draw;
        MergeItem want;
    } cases[] = {
        {{1, 3}, 8, 0, {1, 4}},
        // sand's top (7) jumps to the first chain from the draw that goes further, at level 8
        {{1, 7}, 8, 0, {2, 8}},
        {{1, 7}, 8, 5, {6, 8}},
        // tasty's top (14) has nowhere to go among 8 chains
        {{8, 14}, 8, 3, {}},
        // with every chain open it reaches treasure or adventure
        {{8, 14}, 14, 11, {13, 15}},
        {{14, 16}, 14, 0, {}},
        {{3, 10}, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.type << "/" << c.from.level << " chains " << c.chains);
        EXPECT_EQ(levelUp(c.from, c.chains, c.draw), c.want);
    }
}

TEST(MergeItems, JumpNeverLandsOnMagicStones) {
    for (int draw = 0; draw < 30; ++draw) EXPECT_NE(levelUp({13, 15}, 15, draw).type, kMagicStone);
}
