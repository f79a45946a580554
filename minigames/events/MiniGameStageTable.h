#pragma once
#include <array>

namespace peaks::minigames {

// The eight stages of a mini-game path: where the path bar stands, what a stage costs in
// tickets and how many moves the magic pair gives it. Stages count from 1.
struct MiniGameStageTable {
    static constexpr int kStages = 8;
    static constexpr int kChests = 4;
    static constexpr int kLateCost = 38;  // any stage past the path
    static constexpr int kDefaultMoves = 5;
    static constexpr std::array<int, kStages> kPathPercent{5, 13, 30, 38, 55, 64, 80, 89};
    static constexpr std::array<int, kStages> kCost{30, 32, 34, 36, 36, 38, 38, 38};
    static constexpr std::array<int, kStages> kMoves{5, 7, 8, 8, 10, 10, 12, 12};
    static constexpr std::array<int, kChests> kChestPercent{22, 48, 73, 100};
    static constexpr int kPathCost = 282;

    static int cost(int stage) { return stage >= 1 && stage <= kStages ? kCost[stage - 1] : kLateCost; }
    static int moves(int stage) { return stage >= 1 && stage <= kStages ? kMoves[stage - 1] : kDefaultMoves; }
    static int pathPercent(int stage) { return stage >= 1 && stage <= kStages ? kPathPercent[stage - 1] : 100; }
    // Chest 1..4 stands after stages 2, 4, 6, 8.
    static int chestPercent(int chest) { return chest >= 1 && chest <= kChests ? kChestPercent[chest - 1] : 100; }
};

// How far a count of tickets reaches from a stage on: the stages it pays (walking on over whole
// paths from stage 1 once the path's end is paid), the tickets left and the cost of the first
// stage they do not cover.
struct PayableStages {
    int stages = 0;
    int leftover = 0;
    int nextCost = 0;
};
// Negative tickets count as none. Whole paths are taken by division, so a huge count costs no loop.
PayableStages payableStages(int tickets, int level);

}  // namespace peaks::minigames
