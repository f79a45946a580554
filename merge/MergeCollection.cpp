/*
 * Stores two bit lists, unlocked and claimed, as text and answers questions about item levels from
 * them. Single lookups read one piece of the text, while the reward count and Snapshot parse both
 * lists once. A claim needs the unlock bit set and the claim bit clear, then marks the level taken
 * and hands out its reward.
 */
#include "merge/MergeCollection.h"

#include <string>
#include <vector>

#include "core/Notices.h"
#include "merge/MergeChests.h"
#include "merge/StoredText.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"

namespace peaks::merge {
namespace {

// Each type owns 17 slots, levels 0 to 16: type 2 level 3 is bit 37. Level 17 would fall on the
// next type's slot 0, so levels must stay at 16 or below.
int bitOf(MergeItemType type, int level) { return type * 17 + level; }

std::vector<int> readBits(const StoredKey& key) {
    std::vector<int> bits = splitInts(readText(key));
    // Short or overlong lists become exactly kBits entries, so a bit that passed inRange can index
    // them directly.
    bits.resize(MergeCollection::kBits, 0);
    return bits;
}

bool inRange(MergeItemType type, int level) { return type >= 0 && level >= 0 && bitOf(type, level) < MergeCollection::kBits; }

bool readBit(const StoredKey& key, MergeItemType type, int level) {
    // Asked on every board change: one piece is read, no list built.
    return inRange(type, level) && intAt(readText(key), static_cast<size_t>(bitOf(type, level))) == 1;
}

// True when the bit changed.
bool writeBit(const StoredKey& key, MergeItemType type, int level, bool on) {
    if (!inRange(type, level)) return false;
    const int bit = bitOf(type, level);
    std::vector<int> bits = readBits(key);
    // An unchanged bit is neither written nor reported, which keeps setUnlocked from posting again
    // for an item made before.
    if ((bits[bit] == 1) == on) return false;
    bits[bit] = on ? 1 : 0;
    writeText(key, joinInts(bits));
    return true;
}

constexpr int kCoinRewards[] = {1800, 2500, 5000, 8000, 12000, 22000, 45000, 80000, 150000, 280000, 600000};

}  // namespace

bool MergeCollection::isUnlocked(MergeItemType type, int level) { return readBit(keys::merge_item_unlock, type, level); }

void MergeCollection::setUnlocked(MergeItemType type, int level, bool on) {
    if (writeBit(keys::merge_item_unlock, type, level, on)) postNotice(notice::merge_chest_count_change);
}

bool MergeCollection::isClaimed(MergeItemType type, int level) { return readBit(keys::merge_item_claim, type, level); }

void MergeCollection::setClaimed(MergeItemType type, int level, bool on) {
    writeBit(keys::merge_item_claim, type, level, on);
}

bool MergeCollection::isRewardLevel(MergeItemType type, int level) {
    // Level 4 carries no reward. maxLevel is 0 for an unknown type, which rules out its levels
    // here.
    return level <= maxLevel(type) && (level == 3 || (level >= 5 && level <= 17));
}

int MergeCollection::getRewardCount() {
    const std::vector<int> unlocked = readBits(keys::merge_item_unlock);
    const std::vector<int> claimed = readBits(keys::merge_item_claim);
    int n = 0;
    for (int type = 1; type <= kChainCount; ++type)
        for (int level = 1; level <= maxLevel(type); ++level)
            if (isRewardLevel(type, level) && unlocked[bitOf(type, level)] == 1 && claimed[bitOf(type, level)] != 1)
                ++n;
    return n;
}

MergeCollection::Reward MergeCollection::rewardOf(int level) {
    // Item 29 is the merge chest as a reward picture; the chest itself comes with it.
    if (level == 5) return {static_cast<GameItem>(29), 1, 1};
    // Level 6 takes the first entry, 1800, and level 16 the last, 600000. Of the reward levels
    // only 3 reaches the 500 below.
    if (level >= 6 && level <= 16) return {kItemCoins, kCoinRewards[level - 6], 0};
    return {kItemCoins, 500, 0};
}

bool MergeCollection::claim(MergeItemType type, int level, Reward* reward) {
    if (!isRewardLevel(type, level) || !isUnlocked(type, level) || isClaimed(type, level)) return false;
    const Reward r = rewardOf(level);
    setClaimed(type, level, true);
    if (r.chests > 0) MergeChests::addCount(r.chests, 0);
    // setClaimed posts nothing, so the change is announced here, once bit and chest are stored.
    postNotice(notice::merge_chest_count_change);
    if (reward) *reward = r;
    return true;
}

// A copy as of construction: later unlocks and claims do not show in it.
MergeCollection::Snapshot::Snapshot() : unlocked_(readBits(keys::merge_item_unlock)), claimed_(readBits(keys::merge_item_claim)) {}

bool MergeCollection::Snapshot::bit(const std::vector<int>& bits, MergeItemType type, int level) {
    return inRange(type, level) && bits[bitOf(type, level)] == 1;
}

void MergeCollection::reset() {
    writeText(keys::merge_item_unlock, "");
    writeText(keys::merge_item_claim, "");
}

}  // namespace peaks::merge
