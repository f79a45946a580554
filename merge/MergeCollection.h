#pragma once
#include <vector>

#include "core/GameItem.h"
#include "merge/MergeItems.h"

namespace peaks::merge {

// Every item level made once (unlock bits) and the level rewards taken (claim bits), bit
// type * 17 + level, stored as "0"/"1" joined by "*".
class MergeCollection {
public:
    static constexpr int kBits = 272;
    static bool isUnlocked(MergeItemType type, int level);
    // Saves and posts only when the bit changes.
    static void setUnlocked(MergeItemType type, int level, bool on);
    static bool isClaimed(MergeItemType type, int level);
    static void setClaimed(MergeItemType type, int level, bool on);
    static bool isRewardLevel(MergeItemType type, int level);
    // Unlocked reward levels not yet claimed.
    static int getRewardCount();
    struct Reward {
        GameItem item;
        int count;
        int chests;  // merge chests of kind 0 given with it
    };
    static Reward rewardOf(int level);
    // Claims an unlocked, unclaimed reward level: sets the claim bit and adds its chest; the
    // popup that shows the reward grants the item by its flight. False when nothing to claim.
    static bool claim(MergeItemType type, int level, Reward* reward);
    static void reset();

    // Both bit sets read once, for a screen that looks up many cells.
    class Snapshot {
    public:
        Snapshot();
        bool isUnlocked(MergeItemType type, int level) const { return bit(unlocked_, type, level); }
        bool isClaimed(MergeItemType type, int level) const { return bit(claimed_, type, level); }

    private:
        static bool bit(const std::vector<int>& bits, MergeItemType type, int level);
        std::vector<int> unlocked_, claimed_;
    };
};

}  // namespace peaks::merge
