#pragma once
#include <vector>

#include "merge/MergeBoardModel.h"

namespace peaks::merge {

// Merge tickets banked from card levels ("merge_ticket"), turned into kind-0 chests at 15 each,
// and the chests of the three kinds ("merge_chest_count" + kind).
class MergeChests {
public:
    static constexpr int kKinds = 3;
    static constexpr int kTicketsPerChest = 15;
    struct Kind {
        int items;
        int maxLevel;
    };
    static Kind kind(int kind);
    static int count(int kind);
    // Stores count + n, never below 0, and posts "merge_chest_changed".
    static void addCount(int n, int kind);
    static int ticket();
    static void addTicket(int n);
    static void reset();
    // Turns whole groups of 15 banked tickets into kind-0 chests; returns how many were made.
    // The tickets leave the bank at once; the caller adds the chests when their flight lands.
    static int takeTicketChests();
    // The chest button shows one kind at a time: 2, else 1, else 0.
    static int shownKind();
    enum class Open { NoChest, NoRoom, Opened };
    // Opens one chest of the kind: the chest is taken at the tap, so a second tap during the
    // opening never opens a chest that is not there.
    // The cells filled, first filled first, go to `dropped` for their flights.
    static Open open(int kind, MergeBoardModel& board, std::vector<BoardCell>* dropped = nullptr);
};

}  // namespace peaks::merge
