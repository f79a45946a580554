// The rules of the table that need no cards: the match rule, the help percentage of a level and
// the longest run of plays a set of free numbers allows.
#include <algorithm>
#include <vector>

#include "cardgame/table/LayerCardTable.h"

namespace peaks::cardgame {

namespace {

// Help of the first levels; 0 means the banded formula applies.
int levelPers(int level) {
    if (level >= 1 && level <= 3) return 100;
    if (level >= 4 && level <= 10) return 50;
    // Levels 11 to 19 land here too and get 50 - level / 10, so level 15 gives 48.5.
    return 0;
}

}  // namespace

bool isAdjacentNumber(int a, int b) {
    if (a >= 13 || b >= 13 || a < 0 || b < 0) return false;
    // Numbers run from 0 to 12 and wrap round: 0 and 12 give 1 or 12 by order, so they are
    // adjacent. Equal numbers give 0 and are not.
    const int d = (a - b + 13) % 13;
    return d == 1 || d == 12;
}

// The order of the arguments matters: sandglass, flowers and lock block the card being played, and
// are not looked at on top.
bool canPlayOn(const CardData& p, const CardData& top) {
    if (p.sandglass >= 1 || p.flowers >= 1 || p.lock >= 1) return false;
    const int a = p.type, b = top.type, n = p.num, m = top.num;
    const bool aPlain = a >= 0 && a <= 3;
    const bool bPlain = b >= 0 && b <= 3;
    // A number of 100 fails the adjacency test, but goes with any number of its own suit, either
    // way round.
    if (aPlain && bPlain && (isAdjacentNumber(n, m) || (a == b && (m == 100 || n == 100)))) return true;
    if (a == CardType::Wild) return true;
    if (b == CardType::Wild && (aPlain || a == CardType::WildRed || a == CardType::WildBlack)) return true;
    // Types 0 and 1 pair with WildRed, 2 and 3 with WildBlack, in both directions. WildRed and
    // WildBlack never go on each other.
    if (b == CardType::WildRed && (a == CardType::WildRed || (a >= 0 && a < 2))) return true;
    if (b == CardType::WildBlack && (a == CardType::WildBlack || a == 2 || a == 3)) return true;
    if (a == CardType::WildRed && (b == CardType::WildRed || (b >= 0 && b < 2))) return true;
    if (a == CardType::WildBlack && (b == CardType::WildBlack || b == 2 || b == 3)) return true;
    return false;
}

// Plays raise the help only from level 20 on. Level 60 with 2 plays gives 40 - 5 + 10 = 45; level
// 20 with 5 plays would reach 65 and is cut to 60.
float LayerCardTable::helpPercentFor(int level, int plays) {
    const float L = static_cast<float>(level);
    const float p = static_cast<float>(plays);
    if (level <= 19) {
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
    return std::min(60.0f, h);
}

// Tries each adjacent number as the next play and recurses on a copy without it, so branches don't
// disturb each other. The result includes the starting depth: from 5 with {6, 7, 3} and depth 0 it
// is 2, by 6 then 7. The work grows steeply with many adjacent or repeated numbers, so keep the
// list short.
int LayerCardTable::getNumCanRemoveCardsCount(const std::vector<int>& nums, int from, int depth) {
    if (nums.empty()) return depth;
    int best = depth;
    for (size_t k = 0; k < nums.size(); ++k) {
        if (!isAdjacentNumber(from, nums[k])) continue;
        std::vector<int> rest = nums;
        rest.erase(rest.begin() + static_cast<long>(k));
        const int value = rest.empty() ? depth + 1 : getNumCanRemoveCardsCount(rest, nums[k], depth + 1);
        best = std::max(best, value);
    }
    return best;
}

}  // namespace peaks::cardgame
