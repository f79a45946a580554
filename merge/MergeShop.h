#pragma once

namespace peaks::merge {

// The merge store's own rules: the coin chest and the pack discount that runs for a day and
// then rests for a day ("merge_store_disconut").
class MergeShop {
public:
    static constexpr int kCoinChestPrice = 4000;
    static constexpr int kDiscountSecs = 86400;
    // Seconds left of the discount, 0 on the day without; starts a new one when due.
    static int getLeftTime(int now);
    // Buys a kind-0 chest for coins. The chest is granted here, at the tap: the flight the
    // store shows may be cut short by its closing. False (nothing taken) with too few coins.
    static bool buyCoinChest();
};

}  // namespace peaks::merge
