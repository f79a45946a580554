/*
 * Checks the shop's daily discount cycle and the chest sold for coins, both through values that
 * persist between calls.
 */
#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "core/ItemCoinsCount.h"
#include "merge/MergeChests.h"
#include "merge/MergeShop.h"

using namespace peaks::merge;

TEST_F(MergeTest, DiscountRunsADayAndRestsADay) {
    const int t0 = peaks::getNowSecs();
    const std::pair<int, int> steps[] = {
        {0, 86400}, {1, 86399}, {86399, 1}, {86400, 0}, {172799, 0}, {172800, 86400}, {172801, 86399},
    };
    // The steps must rise in time, as the first call stores the end that later ones measure
    // against: 86400 s on, 86400 s off, then a new discount at 172800.
    for (const auto& [at, left] : steps) EXPECT_EQ(MergeShop::getLeftTime(t0 + at), left) << at;
    // A stored end more than a day ahead (clock moved back) starts a new discount.
    peaks::setIntValue(keys::merge_store_disconut, t0 + 90000);
    EXPECT_EQ(MergeShop::getLeftTime(t0), 86400);
    EXPECT_EQ(peaks::getIntValue(keys::merge_store_disconut, 0), t0 + 86400);
}

TEST_F(MergeTest, TheCoinChestIsGrantedAtTheTap) {
    // Brings the balance to exactly 3999, one coin below the price, whatever it was before.
    peaks::ItemCoinsCount::addCount(-peaks::ItemCoinsCount::count() + 3999);
    EXPECT_FALSE(MergeShop::buyCoinChest());
    EXPECT_EQ(peaks::ItemCoinsCount::count(), 3999);
    EXPECT_EQ(MergeChests::count(0), 2);
    peaks::ItemCoinsCount::addCount(1);
    EXPECT_TRUE(MergeShop::buyCoinChest());
    EXPECT_EQ(peaks::ItemCoinsCount::count(), 0);
    EXPECT_EQ(MergeChests::count(0), 3);
}
