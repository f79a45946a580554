/*
 * Holds the fixed tables of the merge chains and the rules read from them: names, top levels,
 * prices, bubble drops and what an item becomes one level up. The tables are indexed directly by
 * type or level, with entry 0 as filler for types, so the functions check the index before they
 * read.
 */
#include "merge/MergeItems.h"

#include <array>
#include <utility>

namespace peaks::merge {
namespace {

constexpr std::array<const char*, kChainCount + 1> kNames = {
    "",         "sand",  "chair",   "coconut",  "flower",   "food",    "building",  "vacation",
    "tasty",    "shell", "apparel", "swimring", "seaside",  "treasure", "adventure", "magicstone"};
constexpr std::array<int, kChainCount + 1> kMaxLevels = {0, 7, 8, 10, 10, 11, 12, 14, 14, 11, 13, 9, 14, 15, 16, 3};
// Level 5 is the first with a price, 4000; those below give 0.
constexpr std::array<int, kTopLevel + 1> kBuyPrices = {0,      0,      0,      0,       0,       4000,
                                                       7500,   14500,  28000,  55000,   100000,  190000,
                                                       375000, 800000, 1500000, 3200000, 6400000};
constexpr std::array<int, kTopLevel + 1> kSellPrices = {0,    20,   40,    80,    160,   320,   600,   1000, 2000,
                                                        3000, 5000, 7000, 12000, 18000, 25000, 35000, 50000};
constexpr std::array<std::pair<int, int>, 27> kBubbleDrops = {{
    {1, 5},  {2, 5},  {2, 8},  {3, 6},   {3, 9},   {4, 6},   {4, 9},  {5, 7},   {5, 9},
    {6, 5},  {6, 8},  {6, 10}, {9, 6},   {9, 8},   {10, 6},  {10, 9}, {10, 11}, {11, 7},
    {12, 7}, {12, 10}, {13, 5}, {13, 8}, {13, 11}, {13, 14}, {14, 6}, {14, 9},  {14, 12},
}};

bool validType(MergeItemType type) { return type >= 1 && type <= kChainCount; }

}  // namespace

const char* chainName(MergeItemType type) { return validType(type) ? kNames[type] : kNames[0]; }
int maxLevel(MergeItemType type) { return validType(type) ? kMaxLevels[type] : 0; }
int buyPrice(int level) { return level >= 0 && level <= kTopLevel ? kBuyPrices[level] : 0; }
int sellPrice(int level) { return level >= 0 && level <= kTopLevel ? kSellPrices[level] : 0; }

bool isBubbleDrop(MergeItemType type, int level) {
    for (const auto& [t, l] : kBubbleDrops)
        if (t == type && l == level) return true;
    return false;
}

// Type 4 at level 3 gives traveller/cheap/4_flower3.png.
std::string getSpriteName(MergeItemType type, int level) {
    if (!validType(type) || level <= 0) return "traveller/cheap/null.png";
    return "traveller/cheap/" + std::to_string(type) + "_" + kNames[type] + std::to_string(level) + ".png";
}

// Below its chain's top an item just gains a level. At the top it moves to an open chain with a
// higher top, or the result is an empty item when there is none.
MergeItem levelUp(MergeItem item, int openChains, int draw) {
    if (!validType(item.type)) return {};
    if (item.level < kMaxLevels[item.type]) return {item.type, item.level + 1};
    if (openChains < 1) return {};
    // Magic stones are never a jump target.
    if (openChains > kChainCount - 1) openChains = kChainCount - 1;
    // Unsigned, so a negative draw still yields a valid chain.
    const unsigned r = static_cast<unsigned>(draw);
    for (int i = 0; i < openChains; ++i) {
        // The draw sets where the search starts, and it wraps round the open chains. Type 2 at
        // level 8 with 4 open and draw 4 tries chain 1 (top 7), chain 2 (top 8), then chain 3 (top
        // 10) and becomes type 3 level 9.
        const int candidate = static_cast<int>((r + static_cast<unsigned>(i)) % static_cast<unsigned>(openChains)) + 1;
        // Strictly higher, so the next level exists in the new chain.
        if (kMaxLevels[candidate] > kMaxLevels[item.type]) return {candidate, item.level + 1};
    }
    return {};
}

int stoneCopyLimit(int stoneLevel) {
    switch (stoneLevel) {
        case 1: return 8;
        case 2: return 10;
        case 3: return 12;
        default: return 0;
    }
}

}  // namespace peaks::merge
