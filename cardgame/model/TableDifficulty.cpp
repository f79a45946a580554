/*
 * Chooses the number a card gets when it comes into play without one. Level and play count give a
 * help percentage; a draw against it decides between a plain random number and a search for the
 * number that starts the longest run. The random values come from a pool that idle frames fill,
 * with a fresh value when it runs dry. Until the percentage has been computed it is 0 and the
 * search is never chosen.
 */
#include "cardgame/model/TableDifficulty.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <utility>

#include "cardgame/model/MatchRule.h"
#include "engine/base/RandomSource.h"

namespace peaks::cardgame {

namespace {

// Help of the first levels; 0 means the banded formula applies.
int levelPers(int level) {
    if (level >= 1 && level <= 3) return 100;
    if (level >= 4 && level <= 10) return 50;
    return 0;
}

// The longest run of plays through the first n numbers, starting on `from`. The numbers are
// reordered while it searches and put back, so the search needs no copies.
int longestRun(int* nums, size_t n, int from, int depth) {
    int best = depth;
    for (size_t k = 0; k < n; ++k) {
        // The number used is swapped behind the first n - 1, so the deeper search cannot use it
        // twice; the swap back lets the loop go on over the same order. From 5 with 6, 7, 6 the
        // run is 6, 7, 6, hence 3. The cost grows steeply with n, so lists must stay short.
        if (!isAdjacentNumber(from, nums[k])) continue;
        const int next = nums[k];
        std::swap(nums[k], nums[n - 1]);
        best = std::max(best, longestRun(nums, n - 1, next, depth + 1));
        std::swap(nums[k], nums[n - 1]);
    }
    return best;
}

}  // namespace

float TableDifficulty::helpPercentFor(int level, int plays) {
    const float L = static_cast<float>(level);
    const float p = static_cast<float>(plays);
    if (level <= 19) {
        // Plays do not count up to level 19: level 15 gives 48.5 however often it is tried.
        const int fixed = levelPers(level);
        return fixed != 0 ? static_cast<float>(fixed) : 50.0f - L / 10.0f;
    }
    float h;
    if (level <= 99) h = 40.0f - (L - 20.0f) / 80.0f * 10.0f + 5.0f * p;
    else if (level <= 199) h = 30.0f - (L - 100.0f) / 100.0f * 5.0f + 4.0f * p;
    else if (level <= 499) h = 25.0f - (L - 200.0f) / 300.0f * 5.0f + 3.0f * p;
    else if (level <= 999) h = 20.0f - (L - 500.0f) / 500.0f * 5.0f + 2.0f * p;
    else if (level <= 2999) h = 15.0f - (L - 1000.0f) / 2000.0f * 5.0f + 2.0f * p;
    else h = 10.0f - (L - 3000.0f) / 8700.0f * 10.0f + 1.5f * p;
    // Level 60 gives 35 plus 5 per play, so 6 plays reach 65 and are cut to 60. There is no lower
    // limit: a negative result simply never helps.
    return std::min(60.0f, h);
}

int TableDifficulty::getNumCanRemoveCardsCount(const std::vector<int>& nums, int from, int depth) {
    // The table searches a few free numbers at a time: those fit on the stack.
    std::array<int, 16> few;
    if (nums.size() <= few.size()) {
        std::copy(nums.begin(), nums.end(), few.begin());
        return longestRun(few.data(), nums.size(), from, depth);
    }
    // The search reorders its input, so it works on a copy here too.
    std::vector<int> many = nums;
    return longestRun(many.data(), many.size(), from, depth);
}

void TableDifficulty::refillPool(float idleTime) {
    const int phase = static_cast<int>(idleTime * 20.0f) % 4;
    if ((phase != 0 && phase != 1) || randomPool.size() >= kPoolSize) return;
    engine::RandomSource::get().reseed(static_cast<unsigned>(std::clock()));
    const int v = engine::rand();
    const size_t k = randomPool.empty() ? 0 : static_cast<size_t>(engine::rand()) % randomPool.size();
    randomPool.insert(randomPool.begin() + static_cast<long>(k), v);
}

int TableDifficulty::nextRandom() {
    if (randomPool.empty()) return engine::rand();
    const int v = randomPool.back();
    randomPool.pop_back();
    return v;
}

int TableDifficulty::getFieldNum(bool forReveal, const std::vector<int>& freeNums, const std::vector<int>& bombNums) {
    const int a = nextRandom();
    const int b = nextRandom();
    // b % 100 lies in 0..99, so 100 always helps and 0 never does. Both values are drawn
    // beforehand, whichever branch follows.
    if (helpPercent > static_cast<float>(b % 100)) return getRightNum(forReveal, freeNums, bombNums);
    return a % 13;
}

int TableDifficulty::getRightNum(bool forReveal, const std::vector<int>& freeNums, const std::vector<int>& bombNums) {
    const int c = nextRandom();
    if (forReveal) return getRemoveMaxCardsNum(freeNums);
    // Six of the 13 remainders are odd, so bombs are favoured in slightly under half of the draws.
    if (c % 13 % 2 == 1 && !bombNums.empty()) return getRemoveMaxCardsNum(bombNums);
    return getRemoveMaxCardsNum(freeNums);
}

int TableDifficulty::getRemoveMaxCardsNum(const std::vector<int>& nums) {
    // If no number starts a run, as with an empty list, this random start is the result.
    const int start = nextRandom() % 13;
    int best = start;
    int bestCount = 0;
    for (int i = 0; i < 13; ++i) {
        const int n = (start + i) % 13;
        const int count = getNumCanRemoveCardsCount(nums, n, 0);
        const int before = bestCount;
        if (count > bestCount) {
            best = n;
            bestCount = count;
        }
        // Ties go to the later number half of the time; the draw is made after an improvement too.
        if (count >= before && count > 0 && nextRandom() % 100 < 50) {
            best = n;
            bestCount = count;
        }
    }
    return best;
}

}  // namespace peaks::cardgame
