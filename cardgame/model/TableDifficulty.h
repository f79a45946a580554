#pragma once
#include <cstddef>
#include <vector>

namespace peaks::cardgame {

// The help a level gives: how often a card that comes into play without a number gets the one that
// lets the player clear the longest run of free cards, and the random pool every such choice draws on.
class TableDifficulty {
public:
    static constexpr size_t kPoolSize = 100;
    // The pool has its room from the start, so the idle clock's refills never allocate.
    TableDifficulty() { randomPool.reserve(kPoolSize); }

    static float helpPercentFor(int level, int plays);
    // The longest run of plays the numbers allow, starting on `from`.
    static int getNumCanRemoveCardsCount(const std::vector<int>& nums, int from, int depth);

    void computeHelpPercent(int level) { helpPercent = helpPercentFor(level, playTimes); }
    // One frame of the idle clock: the pool takes a value in two of every four twentieths of a second.
    void refillPool(float idleTime);
    // The last pooled value, or a fresh one when the pool is empty.
    int nextRandom();

    // A number for a card: the best one for the free cards (or the bombs) in helpPercent of the draws.
    int getFieldNum(bool forReveal, const std::vector<int>& freeNums, const std::vector<int>& bombNums);
    int getRightNum(bool forReveal, const std::vector<int>& freeNums, const std::vector<int>& bombNums);
    int getRemoveMaxCardsNum(const std::vector<int>& nums);

    std::vector<int> randomPool;
    int playTimes = 0;
    float helpPercent = 0.0f;
};

}  // namespace peaks::cardgame
