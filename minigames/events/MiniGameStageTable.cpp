#include "minigames/events/MiniGameStageTable.h"

#include <algorithm>

namespace peaks::minigames {

namespace {
using Table = MiniGameStageTable;

// Walks stages from..8 while the tickets cover them; true when a stage stopped the walk.
bool walk(PayableStages& r, int from) {
    for (int s = from; s <= Table::kStages; ++s) {
        if (r.leftover < Table::cost(s)) {
            r.nextCost = Table::cost(s);
            return true;
        }
        r.leftover -= Table::cost(s);
        ++r.stages;
    }
    return false;
}
}  // namespace

PayableStages payableStages(int tickets, int level) {
    PayableStages r;
    r.leftover = std::max(0, tickets);
    if (level >= 1 && level <= Table::kStages && walk(r, level)) return r;
    // Past the path's end the stages repeat from 1: whole paths first, then the part of one.
    const int paths = r.leftover / Table::kPathCost;
    r.stages += paths * Table::kStages;
    r.leftover -= paths * Table::kPathCost;
    walk(r, 1);
    return r;
}

}  // namespace peaks::minigames
