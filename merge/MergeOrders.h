#pragma once
#include <string>
#include <vector>

#include "core/GameItem.h"
#include "merge/MergeItems.h"

namespace peaks::merge {

class MergeBoardModel;

struct MergeOrderData {
    int rewardKind = kItemNone;
    int rewardCount = 0;
    MergeItemType type1 = kMergeEmpty;
    MergeItemType type2 = kMergeEmpty;
    int level1 = 0;
    int level2 = 0;
    int have1 = 0;
    int have2 = 0;
};

// Orders for two items each, drawn by the collection's unlocks, renewed every 4 hours
// ("merge_order_datas", "merge_order_end").
class MergeOrders {
public:
    static constexpr int kRefreshSecs = 14400;
    static constexpr int kRefreshPrice = 500;
    // Reward kinds paid as magic stones of level kind - kFirstStoneReward + 1.
    static constexpr int kFirstStoneReward = 26, kLastStoneReward = 28;
    // 7, 5, 4, 3 orders by the unlocked chain tops; 0 below.
    static int orderCount();
    // Seconds left of the current set; -1 when it has run out (the caller draws a new set).
    static int getRefreshLeft(int now);
    static void loadOrders(int now);
    // Loads only when the set in memory is not the stored one (or is empty, or has run out), so
    // redraws during a session keep a set that deliveries have shortened.
    static void ensureLoaded(int now);
    static void refreshOrders(int now);
    // A new set for kRefreshPrice coins; false (nothing paid or drawn) when the coins fall short.
    static bool buyRefresh(int now);
    // Recounts what the board and storage hold; true when some order can be delivered.
    static bool recount();
    enum class Deliver { Missing, NoRoom, Delivered };
    // Takes both items (board first, then storage), pays the reward, and removes the order so
    // it cannot be delivered twice. Magic-stone rewards go onto the board.
    static Deliver deliver(int index, MergeBoardModel& board);
    static const std::vector<MergeOrderData>& datas();
    // Every reward kind a set may pay but the magic stones, each once.
    static std::vector<int> rewardKinds();
    static void reset();

private:
    static void save();
    static std::string storedText();
};

}  // namespace peaks::merge
