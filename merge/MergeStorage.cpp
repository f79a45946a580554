/*
 * Keeps the storage slots as a flat list of type and level pairs, with the usable slot count
 * stored separately. Changes to the items load the list, edit g_slots and save it, so the stored
 * text stays the authority and g_slots is only a working copy. Buying a slot changes the count
 * alone; the next load() pads the list to match.
 */
#include "merge/MergeStorage.h"

#include <algorithm>

#include "core/ItemCoinsCount.h"
#include "core/KeyValue.h"
#include "core/Notices.h"
#include "merge/StoredText.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"

namespace peaks::merge {
namespace {

constexpr int kMinSlots = 3;
constexpr int kMaxSlots = 100;
// Coin price by slot index; the first three are the slots owned from the start.
constexpr int kCosts[] = {0,     0,     0,     100,    500,    1500,   6000,   12000,  24000,
                          36000, 50000, 100000, 150000, 200000, 250000, 300000, 400000, 500000};
std::vector<MergeItem> g_slots;

}  // namespace

int MergeStorage::getCount() { return getClampedIntValue(keys::merge_storage_count, kMinSlots, kMaxSlots, kMinSlots); }

// The list is padded but not cut, so it may be longer than getCount(). The loops below stop at the
// count, and the padding makes each index under it valid.
void MergeStorage::load() {
    g_slots.clear();
    const std::vector<int> v = splitInts(readText(keys::merge_storage));
    if (v.size() > 1)
        for (size_t i = 0; i + 1 < v.size(); i += 2) g_slots.push_back({v[i], v[i + 1]});
    const size_t count = static_cast<size_t>(getCount());
    if (g_slots.size() < count) g_slots.resize(count);
}

void MergeStorage::save() {
    std::vector<int> v;
    for (const MergeItem& s : g_slots) {
        v.push_back(s.type);
        v.push_back(s.level);
    }
    writeText(keys::merge_storage, joinInts(v));
}

bool MergeStorage::addItem(MergeItemType type, int level) {
    load();
    const int count = getCount();
    for (int i = 0; i < count; ++i)
        if (g_slots[i].type == kMergeEmpty) {
            g_slots[i] = {type, level};
            save();
            return true;
        }
    return false;
}

// Clears the first exact match only, so one call takes one copy.
bool MergeStorage::removeItem(MergeItemType type, int level) {
    load();
    const int count = getCount();
    for (int i = 0; i < count; ++i)
        if (g_slots[i] == MergeItem{type, level}) {
            g_slots[i] = {};
            save();
            return true;
        }
    return false;
}

void MergeStorage::clearSlot(int index) {
    load();
    if (index < 0 || index >= getCount()) return;
    g_slots[index] = {};
    save();
}

bool MergeStorage::hasFreeSlot() {
    load();
    const int count = getCount();
    for (int i = 0; i < count; ++i)
        if (g_slots[i].type == kMergeEmpty) return true;
    return false;
}

// Summed in 64 bits so a large delta cannot overflow, then held within 3 to 100. The notice goes
// out even when the count stays the same.
void MergeStorage::changeCount(int delta) {
    const long long next = static_cast<long long>(getIntValue(keys::merge_storage_count, kMinSlots)) + delta;
    setIntValue(keys::merge_storage_count, static_cast<int>(next < kMinSlots + 1 ? kMinSlots : std::min<long long>(next, kMaxSlots)));
    postNotice(notice::merge_storage_count_changed);
}

// From index 18 on, the last seven prices repeat with a factor growing by 10 each round: index 18
// costs 100000 * 10, index 26 costs 150000 * 20 = 3000000. The result is capped at the largest
// int.
int MergeStorage::getPrice(int index) {
    if (index < 0) return 0;
    if (index < 18) return kCosts[index];
    const long long price = static_cast<long long>(kCosts[11 + (index - 18) % 7]) * (10LL * ((index - 18) / 7) + 10);
    return static_cast<int>(std::min<long long>(price, 2147483647LL));
}

bool MergeStorage::buySlot() {
    const int price = getPrice(getCount());
    if (ItemCoinsCount::count() < price) return false;
    ItemCoinsCount::addCount(-price);
    changeCount(1);
    return true;
}

// Empties the slots; the stored slot count stays.
void MergeStorage::reset() { writeText(keys::merge_storage, ""); }

std::vector<MergeItem> MergeStorage::slots() {
    load();
    return g_slots;
}

}  // namespace peaks::merge
