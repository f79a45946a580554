#pragma once
#include "cardgame/CardData.h"

namespace peaks::cardgame {

class NodeCard;

// The card node for a level-file card, its layout built and its data copied, with origin 0.
// None for a type that makes no card.
NodeCard* makeCardNode(const CardData& data);

}  // namespace peaks::cardgame
