#pragma once
#include <vector>

#include "merge/MergeItems.h"

namespace peaks::merge {

// Slots that keep items off the board: "merge_storage" (type*level pairs) and the usable slot
// count "merge_storage_count" (3..100). Every operation reloads from the store.
class MergeStorage {
public:
    static void load();
    static void save();
    static bool addItem(MergeItemType type, int level);
    static bool removeItem(MergeItemType type, int level);
    static void clearSlot(int index);
    static bool hasFreeSlot();
    static int getCount();
    static void changeCount(int delta);
    static int getPrice(int index);
    // Buys the next slot for coins; false (nothing taken) with too few coins.
    static bool buySlot();
    static void reset();
    // The slots as loaded (at least getCount() of them).
    static std::vector<MergeItem> slots();
};

}  // namespace peaks::merge
