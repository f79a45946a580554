#pragma once
#include <vector>

#include "core/GameItem.h"

namespace engine {
class Node;
}

namespace peaks::store {

// The flower sale: a one-day sale of the event calendar with three bundles of coins and items
// the player picks, each bought at most twice (products 34, 35, 36). State in
// "flower_sale_config": nine choices (3 x bundle + slot, -1 none), three purchase counts and
// the automatic shows.
class FlowerSale {
public:
    static constexpr int kWindow = 86400;
    static constexpr int kBundles = 3;
    static constexpr int kChoices = 4;
    static constexpr int kMaxBuys = 2;
    static constexpr int kFirstProduct = 34;

    static int getLeftTime();
    // Once an hour from 23 hours left, and only while the sale runs.
    static bool shouldAutoShow();
    static void addShowCount();
    static void addBuyCount(int bundle);
    static int getBuyCount(int bundle);
    static void reset();
    static void setEndTime(int end);

    // Item slots of a bundle: 2 for bundles 0 and 1, 3 for bundle 2.
    static int slotsOf(int bundle);
    static int coinsOf(int bundle);
    // The clamped choice of a slot: -1 none, else 0..3.
    static int getChoice(int bundle, int slot);
    static void setChoice(int bundle, int slot, int choice);
    static bool hasAnyChoice();
    // The first slot of the bundle without a choice, or -1 when it can be bought.
    static int firstMissingChoice(int bundle);
    // Entry c of the bundle's slot list.
    static Item entry(int bundle, int slot, int choice);
    // k = 0: the bundle's coins; k >= 1: the chosen item of slot k - 1, choice 0 when none.
    static Item getRewardItem(int bundle, int k);

    // Asks the host for the bundle with its current choices, which go with the request.
    static bool requestBundle(int bundle);
    // The grant of product 34 + bundle: the coins and the items chosen at the request, the
    // purchase counted, the completion popup on the scene and the open sale redrawn.
    static void grant(int bundle, engine::Node* scene);
    // What a grant of the bundle pays, from the choices that went with its request.
    static std::vector<Item> bundleContents(int bundle, const std::vector<int>& choices);
};

}  // namespace peaks::store
