#pragma once
#include <array>
#include <map>
#include <vector>

#include "core/GameItem.h"

namespace peaks::progress {

// The monthly quest: from level 67 every won level counts, every 10 unlock one of 30 tiers with
// a normal and a VIP reward; the VIP track is bought per month. A new month starts it again.
class MonthlyQuest {
public:
    static constexpr int kTiers = 30, kLevelsPerTier = 10, kFromLevel = 67;
    static constexpr int kProduct = 19;
    static const std::array<int, kTiers> noramlRewards, normalCounts, vipRewards, vipCounts;

    // "monthly_finished_level", never below 0.
    static int finishedLevels();
    static int reachedTiers();

    // The collected flags, read again from the store; at least 30 entries each.
    static void loadCollected();
    static void saveCollected();
    static const std::vector<bool>& collected();
    static const std::vector<bool>& collectedVip();
    static bool isCollected(int tier, bool vip);

    static int getCollectableRewardCount();
    static bool isVip();
    static void setVip();
    static void addWonLevel();
    static bool shouldAutoShow();
    static void reset();

    // Books the reward of a reached tier as collected and returns it; kind -1 when the tier is
    // not reached, already collected, or (VIP) the track is not bought.
    static Item claim(int tier, bool vip);

    // At the icon's binding: starts a new quest when the stored month is another month, of
    // another year too. Returns true when it reset.
    static bool startMonthIfNew();
    // Records the running month after a reset (the first reading of the month).
    static void recordMonth();

    // The VIP rewards of the reached tiers, or of the tiers still to come, summed by kind;
    // kind 34 counts towards each of 30..33. Every kind of the track is present.
    static std::map<int, int> vipSums(bool reached);
};

}  // namespace peaks::progress
