#pragma once

namespace engine {
class Node;
}

namespace peaks::store {

// The piggy bank's model: from level 25, cycles of six days in which every won level saves
// coins, up to 65000; from 40000 the piggy can be bought, which pays the saved coins. After a
// cycle it rests six days. Every operation reads and writes the store at once.
class PiggyBank {
public:
    static constexpr int fullCoinsCount = 65000;
    static constexpr int openCoinsCount = 40000;
    static constexpr int kCycle = 518400;
    static constexpr int kMinLevel = 25;
    static constexpr int kLastDay = 86400;
    static constexpr int kProduct = 18;

    // Seconds left of the running cycle, or -1; starts a new cycle when one is due.
    static int getLeftTime();
    // The saved coins, at most fullCoinsCount.
    static int count();
    static bool isBought();
    static void setBought();
    // Adds to the saved coins (never below 0) and posts "piggy_count_change".
    static void addCount(int n);
    static void addShowCount();
    // Whether the home queue should open the piggy now, by the stage of this cycle.
    static bool shouldAutoShow();
    // A won level fills the piggy: the cycle runs, it is not full and not bought.
    static bool takesCoins();

    // The grant of a bought piggy: marks it bought and credits the saved coins in the same
    // frame, then shows the open popup on the scene in place of the piggy popup.
    static void grant(engine::Node* scene);
};

}  // namespace peaks::store
