// Numbers of cards that come into play with no number: the help percentage of the level and the
// search for the number that lets the player clear the longest run of free cards.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cardgame/cards/NodeCard.h"
#include "cardgame/table/CardOps.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/JniBridge.h"
#include "core/KeyValue.h"
#include "engine/base/RandomSource.h"
#include "names/KeyNames.h"

namespace peaks::cardgame {

namespace {

// At most this many free numbers take part in the search, which is exhaustive over them.
constexpr size_t kMaxSearchNums = 7;

std::vector<int> collectNums(const std::vector<NodeCard*>& cards, bool bombsOnly) {
    std::vector<int> nums;
    for (NodeCard* card : cards) {
        if (nums.size() >= kMaxSearchNums) break;
        const CardData& d = cardops::data(card);
        if (!cardops::isUncovered(card) || d.type < 0 || d.type > 3 || d.num < 0) continue;
        if (bombsOnly && d.bomb <= 0) continue;
        nums.push_back(d.num);
    }
    std::sort(nums.begin(), nums.end());
    return nums;
}

}  // namespace

void LayerCardTable::countLevelPlay() {
    playTimes = addIntValue(keys::level_play_times, 1, 0);
    if (currentLevel <= 499) {
        char value[32];
        std::snprintf(value, sizeof value, "%03d@%d", currentLevel, playTimes);
        logEvent("enter_play_times" + std::to_string(currentLevel / 50), value);
    }
    computeHelpPercent();
}

void LayerCardTable::computeHelpPercent() { helpPercent = helpPercentFor(currentLevel, playTimes); }

int LayerCardTable::poolRand() {
    if (randomPool.empty()) return engine::rand();
    const int v = randomPool.back();
    randomPool.pop_back();
    return v;
}

int LayerCardTable::getFieldNum(bool forReveal) {
    const int a = poolRand();
    const int b = poolRand();
    if (helpPercent > static_cast<float>(b % 100)) return getRightNum(forReveal);
    return a % 13;
}

int LayerCardTable::getRightNum(bool forReveal) {
    const std::vector<int> bombNums = getBombCardNums();
    const std::vector<int> freeNums = getFreeCardNums();
    const int c = poolRand();
    if (forReveal) return getRemoveMaxCardsNum(freeNums);
    if (c % 13 % 2 == 1 && !bombNums.empty()) return getRemoveMaxCardsNum(bombNums);
    return getRemoveMaxCardsNum(freeNums);
}

std::vector<int> LayerCardTable::getFreeCardNums() const { return collectNums(tableCards, false); }

std::vector<int> LayerCardTable::getBombCardNums() const { return collectNums(tableCards, true); }

int LayerCardTable::getRemoveMaxCardsNum(const std::vector<int>& nums) {
    const int start = poolRand() % 13;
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
        if (count >= before && count > 0 && poolRand() % 100 < 50) {
            best = n;
            bestCount = count;
        }
    }
    return best;
}

}  // namespace peaks::cardgame
