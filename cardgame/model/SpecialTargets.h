#pragma once
// Which cards the special cards and the marks of played cards act on. Pure choices over the
// table model; the table layer animates them.
#include <vector>

#include "cardgame/model/TableModel.h"

namespace peaks::cardgame::targets {

using Cards = std::vector<TableModel::Card>;

// Magnet colours: number 1 pulls red suits, any other number black ones (as its face shows).
inline constexpr int kRed = 1;
inline constexpr int kBlack = 2;
int magnetColour(const CardData& magnet);
int suitColour(int type);

// Up to 4 cards for a volcano or a sun: the uncovered ones in table order, then those covered by
// one card.
Cards clearTargets(const TableModel& model);
// The uncovered suit cards of the magnet's colour, in table order.
Cards magnetTargets(const TableModel& model, const CardData& magnet);
// The uncovered cards that carry flowers.
Cards windmillTargets(const TableModel& model);
// The first uncovered table card of a type; null for none.
TableModel::Card firstUncovered(const TableModel& model, int type);
// Whether a card of that type lies on the table, covered or not (or is on its way off it).
bool anyOfType(const TableModel& model, int type);
// A plain card carries no mark of any kind.
bool isPlainCard(const CardData& d);
// The first uncovered plain card: what a woodpecker pecks away.
TableModel::Card woodpeckerTarget(const TableModel& model);
// The uncovered numbered suit cards that pass `fits`, shuffled by inserting each at a random place.
Cards shuffledNumbered(const TableModel& model, bool (*fits)(const CardData&));
// What a full bottle throws at (any numbered suit card) and what a wild maker may turn wild.
Cards bottleTargets(const TableModel& model);
Cards wildMakerTargets(const TableModel& model);
// The tumbler that catches a played card of this type: the first uncovered one of its colour
// with catches left; null for none or a card that is no suit card.
TableModel::Card catchingTumbler(const TableModel& model, int playedType);

}  // namespace peaks::cardgame::targets
