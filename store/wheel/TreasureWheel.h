#pragma once
#include <array>

namespace engine {
class Node;
}

namespace peaks::store {

// The treasure wheel sale's model: a calendar offer of one day in which each bought spin turns
// a coin wheel and a booster wheel of eight segments. A booster segment is marked once won and
// pays 100 boosters from then on; segment 0 is always marked. Every operation reads and writes
// the store at once.
class TreasureWheel {
public:
    static constexpr int kProduct = 12;
    static constexpr int kWindow = 86400;
    static constexpr int kSegments = 8;
    static constexpr int kMarkedBoosters = 100;
    static constexpr std::array<int, kSegments> rewardCoinsCount{22000, 13000, 16000, 19000,
                                                                 11500, 20500, 17500, 14500};
    static constexpr std::array<int, kSegments> rewardBoosterCount{100, 12, 16, 14, 10, 12, 16, 14};

    // Seconds left while 0 < end - now <= kWindow, else -1.
    static int getLeftTime();
    // The calendar's start: the cached end, then reset.
    static void setEndTime(int end);
    static void reset();
    // Due once per running sale.
    static bool shouldAutoShow();
    static void setShown();

    // Spins bought and not spun yet; every purchase counts, so none is lost to another.
    static int pendingSpins();
    static bool hasSpin() { return pendingSpins() > 0; }
    // Spins bought in this sale.
    static int getBoughtTimes();
    // The grant of one purchase: a pending spin more and one more bought in this sale.
    static void setBought();

    static bool isMarked(int segment);
    static void markSegment(int segment);
    static int countMarked();

    // One spin: the segments drawn under the spin's own purchase number, paid and marked in one
    // step, so a program that ends during the wheels' turn keeps both.
    struct Spin {
        int coinSegment = 0;
        int boosterSegment = 0;
        int coins = 0;
        int boosters = 0;
        bool newMark = false;  // the booster segment was not marked before
    };
    // False when no spin is pending.
    static bool spin(Spin& result);
    // The booster segment for a spin with this purchase number (1 for the sale's first):
    // spins 1 to 3 land on an unmarked segment, the 4th on a marked one, later ones anywhere.
    static int drawBoosterSegment(int purchase);
    // What a segment pays, read before it is marked; out-of-table segments pay the defaults.
    static int coinsOf(int segment);
    static int boostersOf(int segment);

    // The poll's grant of product 12: one spin more, and the open wheel redrawn; the first leave
    // prompt goes at once, the second closes with its animation.
    static void grant(engine::Node* scene);
};

}  // namespace peaks::store
