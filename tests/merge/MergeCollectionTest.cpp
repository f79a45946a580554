/*
 * Checks the record of unlocked items and the rewards that some of their levels pay. An item is
 * addressed by type and level, which together pick one bit of a stored list. A reward can be
 * claimed once, and only after its item is unlocked.
 */
#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "merge/MergeChests.h"
#include "merge/MergeCollection.h"

using namespace peaks::merge;

TEST_F(MergeTest, CollectionBits) {
    EXPECT_FALSE(MergeCollection::isUnlocked(3, 4));
    MergeCollection::setUnlocked(3, 4, true);
    EXPECT_TRUE(MergeCollection::isUnlocked(3, 4));
    EXPECT_FALSE(MergeCollection::isUnlocked(3, 5));
    EXPECT_FALSE(MergeCollection::isUnlocked(4, 4));
    // bit 3 * 17 + 4 = 55
    EXPECT_EQ(peaks::merge::splitInts(readText(keys::merge_item_unlock))[55], 1);
    EXPECT_FALSE(MergeCollection::isUnlocked(16, 1));  // bit 273: beyond the 272
    MergeCollection::setUnlocked(16, 1, true);
    EXPECT_FALSE(MergeCollection::isUnlocked(16, 1));
    // A piece that is no number reads as locked and does not disturb the bits after it.
    writeText(keys::merge_item_unlock, "1*x*1");
    EXPECT_TRUE(MergeCollection::isUnlocked(0, 2));
    EXPECT_FALSE(MergeCollection::isUnlocked(0, 1));
}

TEST_F(MergeTest, CollectionRewards) {
    // The paying levels differ by type: type 1 pays at 5 and 7 but not at 4 or 8, while type 15
    // pays at 3.
    struct Case {
        MergeItemType type;
        int level;
        bool reward;
    } levels[] = {{15, 3, true}, {15, 2, false}, {1, 4, false}, {1, 5, true}, {1, 7, true}, {1, 8, false}, {14, 16, true}, {3, 1, false}};
    for (const Case& c : levels) EXPECT_EQ(MergeCollection::isRewardLevel(c.type, c.level), c.reward) << c.type << "/" << c.level;

    struct Reward {
        int level;
        int item, count, chests;
    } rewards[] = {{3, 11, 500, 0}, {5, 29, 1, 1}, {6, 11, 1800, 0}, {16, 11, 600000, 0}};
    for (const Reward& r : rewards) {
        const MergeCollection::Reward got = MergeCollection::rewardOf(r.level);
        EXPECT_EQ(got.item, r.item);
        EXPECT_EQ(got.count, r.count);
        EXPECT_EQ(got.chests, r.chests);
    }

    for (int level = 1; level <= 3; ++level) MergeCollection::setUnlocked(15, level, true);
    MergeCollection::setUnlocked(2, 5, true);
    MergeCollection::setUnlocked(2, 4, true);
    // Five items are unlocked, but only 15/3 and 2/5 carry a reward.
    EXPECT_EQ(MergeCollection::getRewardCount(), 2);
    MergeCollection::Reward r{};
    EXPECT_TRUE(MergeCollection::claim(2, 5, &r));
    // The two starting chests and the one that level 5 pays.
    EXPECT_EQ(MergeChests::count(0), 3);
    EXPECT_FALSE(MergeCollection::claim(2, 5, &r));  // once
    EXPECT_FALSE(MergeCollection::claim(2, 6, &r));  // locked
    EXPECT_EQ(MergeChests::count(0), 3);
    EXPECT_EQ(MergeCollection::getRewardCount(), 1);
    MergeCollection::reset();
    EXPECT_EQ(MergeCollection::getRewardCount(), 0);
    EXPECT_FALSE(MergeCollection::isClaimed(2, 5));
}
