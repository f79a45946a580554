#pragma once
#include <array>

#include "core/GameItem.h"

namespace engine {
class Node;
}

namespace peaks::store {

// Free coins for rewarded videos, from level 31: four watches, each paying the three rewards on
// offer; once the last one is used they come back one an hour. The offer lives in memory only.
class FreeCoins {
public:
    static constexpr int kMaxWatches = 4;
    static constexpr int kRefill = 3600;
    static constexpr int kMinLevel = 31;
    static constexpr int kSlots = 3;

    // Watches left, 0..4, and the second from which the next one is earned (0: no timer).
    static int watches();
    static int timerStart();
    static void changeWatches(int n);
    // Gives back the watches that whole hours have earned since the timer started.
    static void refillWatches();
    // Seconds until the next watch while none is left, else -1.
    static int nextWatchIn();

    using Offer = std::array<Item, kSlots>;
    // The three rewards on offer (rolled first when the popup opens).
    static const Offer& offer();
    static bool hasOffer();
    // Coins of 1000..1150 in every slot; with chance 80 in 100 one booster in slot now % 3.
    static void roll();

    // A free-coins video was watched: pays the offer at once, takes a watch when one is left,
    // and shows the reward popup on the home scene (an open free-coins popup rolls anew).
    static void onVideoWatched(engine::Node* home);
};

}  // namespace peaks::store
