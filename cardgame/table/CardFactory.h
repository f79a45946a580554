#pragma once
#include <span>

#include "cardgame/CardData.h"
#include "cardgame/cards/CardKind.h"

namespace peaks::cardgame {

class NodeCard;

// The card node for a level-file card, its layout built and its data copied, with origin 0.
// None for a type that makes no card.
NodeCard* makeCardNode(const CardData& data);
// The same, taken from the card pool and lent to `owner` (a table, which gives its cards back
// when it goes); a new card not the pool's without an owner.
NodeCard* dealCardNode(const CardData& data, const void* owner);
// The level loaded in LevelData is the next to be dealt: the pool makes its cards ahead.
void expectCardsOfLevel();

// Every row of the factory's table of special cards.
std::span<const CardKind> specialCardKinds();

}  // namespace peaks::cardgame
