/*
 * Keeps the discount's day on, day off cycle in one stored end time and sells the coin chest.
 */
#include "merge/MergeShop.h"

#include "core/ItemCoinsCount.h"
#include "core/KeyValue.h"
#include "merge/MergeChests.h"
#include "names/KeyNames.h"

namespace peaks::merge {

int MergeShop::getLeftTime(int now) {
    const long long e = getIntValue(keys::merge_store_disconut, 0);
    // With an end of 100000, 0 is returned from 100000 to 186399, and at 186400 a new discount
    // starts.
    if (e != 0 && now - e <= kDiscountSecs - 1) {
        if (now >= e) return 0;
        if (e - now < kDiscountSecs + 1) return static_cast<int>(e - now);
    }
    setIntValue(keys::merge_store_disconut, now + kDiscountSecs);
    return kDiscountSecs;
}

bool MergeShop::buyCoinChest() {
    if (ItemCoinsCount::count() < kCoinChestPrice) return false;
    ItemCoinsCount::addCount(-kCoinChestPrice);
    MergeChests::addCount(1, 0);
    return true;
}

}  // namespace peaks::merge
