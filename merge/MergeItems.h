#pragma once
#include <string>

namespace peaks::merge {

// A board item: a chain (MergeItemType 1..15, 0 empty) at a level (1..its chain's top).
using MergeItemType = int;
constexpr MergeItemType kMergeEmpty = 0;
constexpr MergeItemType kMagicStone = 15;
constexpr int kChainCount = 15;
constexpr int kTopLevel = 16;

struct MergeItem {
    MergeItemType type = kMergeEmpty;
    int level = 0;
    bool operator==(const MergeItem&) const = default;
    bool empty() const { return type == kMergeEmpty; }
};

// Chain tables; any type or level out of range reads as the empty chain or 0 coins.
const char* chainName(MergeItemType type);
int maxLevel(MergeItemType type);
int buyPrice(int level);
int sellPrice(int level);
// True when a merge that makes this item also drops a bubble copy of it.
bool isBubbleDrop(MergeItemType type, int level);
// "traveller/cheap/<type>_<name><level>.png", or the null picture for an empty item.
std::string getSpriteName(MergeItemType type, int level);

// The item a merge of two equal items makes. Below the chain's top: the next level. At the top
// the item jumps to a chain, among the first `openChains`, that reaches further (tried from
// `draw`); none qualifying means the merge is refused (empty result).
MergeItem levelUp(MergeItem item, int openChains, int draw);

// The highest level a magic stone of this level copies (0 for none).
int stoneCopyLimit(int stoneLevel);

}  // namespace peaks::merge
