#pragma once
#include <vector>

namespace peaks::cardgame {

class TableModel;
struct TableCard;

// How a careful player picks a match: it looks at the numbers it can see (the free cards and the
// waste), plans the run of plays each playable card starts, and prefers the run that plays the
// most cards and uncovers the most face-down ones, hitting bombs before they go off. Cards not yet
// turned up are not guessed at.
namespace runplan {

struct Choice {
    TableCard* card = nullptr;
    int score = 0;  // of the best run this card starts
};

// The free cards that match the waste now, the best run first (the table's order among equals).
// `bottleSuit` is the suit an uncovered bottle wants, or -1.
std::vector<Choice> rankFirstMoves(const TableModel& model, int bottleSuit);

}  // namespace runplan
}  // namespace peaks::cardgame
