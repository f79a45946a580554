#pragma once
#include <span>

#include "cardgame/CardData.h"
#include "cardgame/cards/CardKind.h"

namespace peaks::cardgame {

class NodeCard;

// The card node for a level-file card, its layout built and its data copied, with origin 0.
// None for a type that makes no card.
NodeCard* makeCardNode(const CardData& data);

// Every row of the factory's table of special cards.
std::span<const CardKind> specialCardKinds();

}  // namespace peaks::cardgame
