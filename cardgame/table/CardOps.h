#pragma once
// Small accessors the table uses on card nodes, kept in one place.
#include "cardgame/CardData.h"
#include "cardgame/cards/NodeCard.h"

namespace peaks::cardgame {

namespace cardops {

inline CardData& data(NodeCard* card) { return card->cardData; }
inline const CardData& data(const NodeCard* card) { return card->cardData; }
inline bool isUncovered(const NodeCard* card) { return card->coverIds.empty(); }
void setTouchEnabled(NodeCard* card, bool on);
void playAnimation(NodeCard* card, CardAnimation animation);
void showPose(NodeCard* card, ShowType pose);

}  // namespace cardops

}  // namespace peaks::cardgame
