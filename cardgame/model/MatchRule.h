#pragma once
#include "cardgame/CardData.h"

namespace peaks::cardgame {

// Card numbers a and b (0..12) follow each other; king and ace wrap round.
bool isAdjacentNumber(int a, int b);
// The match rule: may card p go onto the waste top? Attachments that block a card are tested here too.
bool canPlayOn(const CardData& p, const CardData& top);

}  // namespace peaks::cardgame
