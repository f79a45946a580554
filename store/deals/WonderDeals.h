#pragma once
#include <vector>

#include "core/GameItem.h"

namespace engine {
class Node;
}

namespace peaks::store {

// The wonder deals: a two-day sale of the event calendar along a chain of deals, taken one at a
// time from the first. Free deals are claimed with a tap, paid ones bought as product 46.
// State: "wonderdeals_config" = first deal * last automatic opening * deal awaiting purchase.
class WonderDeals {
public:
    static constexpr int kWindow = 172800;
    static constexpr int kAutoShowPause = 1200;
    static constexpr int kAutoShowLevel = 32;
    static constexpr int kProduct = 46;
    static constexpr int kRows = 33;
    static constexpr int kRepeatFrom = 12;

    static int getLeftTime();
    static bool shouldAutoShow();
    static void setShowTime();
    // A new sale: the chain starts again at deal 0. The end time is the calendar's.
    static void reset();
    static void setEndTime(int end);

    // The deal in the first slot, and the one last asked of the host.
    static int firstDeal();
    static void setPendingDeal(int deal);
    static int getPendingDeal();

    // Value k (0..9) of the deal's row: layout, price in cents, then four (kind, count) pairs.
    static int getReward(int deal, int k);
    static int rowOf(int deal);
    static int layoutOf(int deal) { return getReward(deal, 0); }
    static int priceOf(int deal) { return getReward(deal, 1); }
    static std::vector<Item> rewardsOf(int deal);

    // Claims the first deal when it is free: grants its rewards and moves the chain on at once,
    // so a second tap during the slide finds the next deal. False for anything else.
    static bool claimFree(int deal);
    // Asks the host for the first deal when it costs money; the deal goes with the request.
    static bool requestDeal(int deal);
    // The grant of product 46: the requested deal's rewards, the chain moved on when it is
    // still the first, and the completion popup on the scene.
    static void grant(engine::Node* scene);

private:
    static void grantRewards(int deal);
};

}  // namespace peaks::store
