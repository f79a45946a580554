#pragma once
#include "cardgame/model/TableModel.h"

namespace peaks::cardgame {

// A card the remove and start wild boosters may take: free, plain, with a real number and no
// attachment of any kind, so taking it breaks no rule of another card.
bool isBoosterCandidate(const TableCard& card);

// The first candidate of the table scanning cyclically from a random index; with `offCentre`
// cards standing at x 0 are passed over. Null when none is left, also on an empty table.
TableCard* findBoosterCandidate(const TableModel& model, bool offCentre,
                                const std::vector<const TableCard*>& passOver = {});

}  // namespace peaks::cardgame
