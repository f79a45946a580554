#pragma once
#include <vector>

#include "merge/MergeItems.h"

namespace peaks::merge {

class MergeBoardModel;

// The five build stages of a season: targets per stage, finished flags
// ("merge_build_finished" + stage), the current stage "merge_build_index".
class MergeBuild {
public:
    static constexpr int kStages = 5;
    static int index();
    static int getTargetCount();
    static int targetCount(int stage);
    static int rewardCoins(int stage);
    static MergeItem target(int stage, int i);
    static int getFinishedCount(int stage);
    static bool isFinished(int stage, int i);
    static bool isBuildTarget(MergeItemType type, int level);
    // What can be delivered now: stored board items (live bubbles left out) and stored items that
    // match an unfinished target of the current stage, each once, board first.
    static std::vector<MergeItem> deliverableItems(int now);
    // Chains in play. Stage 4 keeps all 14 open: its targets reach levels 15 and 16 of the
    // treasure and adventure chains, which only 14 open chains can make.
    static int getItemTypeCount(int stage);
    static int openChains() { return getItemTypeCount(index()); }
    // Delivers target i of the current stage from the board, else from the storage; false when
    // neither holds it or the target is already finished.
    static bool deliver(int i, MergeBoardModel* board);
    // The reward of the finished current stage: pays once per stage and moves on (up to stage
    // 4). Returns the coins paid, 0 when the stage is not complete or already paid.
    static int takeStageReward();
    static void reset();
};

}  // namespace peaks::merge
