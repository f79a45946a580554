#pragma once
#include <array>
#include <vector>

#include "core/GameItem.h"

namespace peaks::progress {

// The farm pass: seasons of 200 levels, a step every 10 levels won in the season, a free and a
// premium reward per step. Everything is read from its keys at each call.
class FarmPass {
public:
    static constexpr int kSteps = 20, kLevelsPerStep = 10, kSeasonLevels = 200;
    static constexpr int kFromLevel = 36;
    static constexpr int kProduct = 29;
    // Free rewards (-1: none) and premium rewards by step, one unit each.
    static const std::array<int, kSteps> noramlRewards;
    static const std::array<int, kSteps> vipRewards;

    static int season();
    // Levels won in the season; never below 0.
    static int levelsWon();
    // Completed steps; above 20 while a finished season has not been changed.
    static int getCurrentStep();
    // The step every count and test of rewards uses: at most 20.
    static int cappedStep();
    static int collectIndex();
    static int vipCollectIndex();

    static bool isVip();
    static void setVip();
    static bool shouldShowClaim();
    static bool shouldAutoShow();
    static int getCollectableRewardCount();
    static bool hasUncollectedReward();

    // Marks every uncollected reward of the completed steps as collected and returns them in
    // step order, premium first within a step. Empty when nothing was due.
    static std::vector<Item> collect();

    // The claim prompt asks for the next season; closing the pass then changes it.
    static void requestSeasonChange();
    // Changes the season when one was asked for; true when it did.
    static bool changeSeasonIfDue();

    // The level a row stands for: the season's own levels, also while a finished season waits.
    static int rowLevel(int step);
    // The level that completes the running step.
    static int nextStepLevel();
    // Levels of the running step done, 0..10, for the bar and its label.
    static int stepProgress();
};

}  // namespace peaks::progress
