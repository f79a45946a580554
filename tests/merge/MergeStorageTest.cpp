/*
 * Covers the merge storage: slot prices, filling and emptying slots, the limits on the slot count,
 * and buying slots with coins. Items and slot count are stored separately, which is why a reset
 * can empty the slots and still keep the bought ones.
 */
#include <gtest/gtest.h>

#include "MergeFixture.h"
#include "core/ItemCoinsCount.h"
#include "merge/MergeStorage.h"

using namespace peaks::merge;

TEST_F(MergeTest, StorageSlotPrices) {
    // The first three slots are free and an index below zero costs nothing. Prices do not rise
    // throughout: slot 24 costs 5000000 and slot 25 only 2000000.
    const std::pair<int, int> cases[] = {{-1, 0},      {0, 0},        {2, 0},        {3, 100},      {4, 500},
                                         {17, 500000}, {18, 1000000}, {24, 5000000}, {25, 2000000}, {99, 36000000}};
    for (const auto& [index, price] : cases) EXPECT_EQ(MergeStorage::getPrice(index), price) << index;
}

TEST_F(MergeTest, StorageSlotsAndCount) {
    EXPECT_EQ(MergeStorage::getCount(), 3);
    EXPECT_EQ(MergeStorage::slots().size(), 3u);
    EXPECT_TRUE(MergeStorage::hasFreeSlot());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(MergeStorage::addItem(5, 2 + (i % 2)));
    EXPECT_FALSE(MergeStorage::addItem(1, 1));
    EXPECT_FALSE(MergeStorage::hasFreeSlot());
    // Slots are saved as pairs of numbers joined by stars. An emptied slot stays as 0*0, so the
    // items behind it keep their places.
    EXPECT_EQ(readText(keys::merge_storage), "5*2*5*3*5*2");
    EXPECT_TRUE(MergeStorage::removeItem(5, 2));  // only the first match
    EXPECT_EQ(readText(keys::merge_storage), "0*0*5*3*5*2");
    MergeStorage::clearSlot(7);  // beyond the count: nothing
    EXPECT_EQ(readText(keys::merge_storage), "0*0*5*3*5*2");

    struct Count {
        int stored, delta, after;
    } counts[] = {{100, 1, 100}, {1, 1, 3}, {-9, 2, 3}, {3, 1, 4}, {10, -1, 9}};
    // The change is added to the raw stored number and the result is held to 3..100: 1 + 1 = 2
    // becomes 3, not 4.
    for (const Count& c : counts) {
        peaks::setIntValue(keys::merge_storage_count, c.stored);
        MergeStorage::changeCount(c.delta);
        EXPECT_EQ(MergeStorage::getCount(), c.after) << c.stored << "+" << c.delta;
    }
}

TEST_F(MergeTest, BuyingASlot) {
    peaks::ItemCoinsCount::addCount(-peaks::ItemCoinsCount::count() + 99);
    EXPECT_FALSE(MergeStorage::buySlot());
    EXPECT_EQ(MergeStorage::getCount(), 3);
    EXPECT_EQ(peaks::ItemCoinsCount::count(), 99);
    // 99 + 601 = 700 pays for slot 3 at 100 and slot 4 at 500, leaving 100.
    peaks::ItemCoinsCount::addCount(601);
    EXPECT_TRUE(MergeStorage::buySlot());
    EXPECT_TRUE(MergeStorage::buySlot());
    EXPECT_EQ(MergeStorage::getCount(), 5);
    EXPECT_EQ(peaks::ItemCoinsCount::count(), 100);
    // A new season keeps the bought slots.
    MergeStorage::addItem(4, 4);
    MergeStorage::reset();
    EXPECT_EQ(MergeStorage::getCount(), 5);
    EXPECT_EQ(MergeStorage::slots()[0], MergeItem{});
}
