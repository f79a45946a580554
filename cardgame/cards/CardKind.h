#pragma once
#include "core/names/Names.h"

namespace peaks::cardgame {

class NodeCard;

// One row of the card factory's table of special cards: the type the card takes, the layout it
// shows and the class that builds it. The card keeps its row and reads its layout from it.
struct CardKind {
    const char* name;
    int shownType;  // the type the card takes whatever its data says
    PoolSlot layoutSlot;
    NodeCard* (*create)(const CardKind& kind);
    // For the plain special card: it plays its turn-up frames once uncovered, and it shows the
    // attachments any card may carry.
    bool turnsUp = false;
    bool baseOverlays = false;
};

// Builds a card of class T for a row of the table.
template <class T>
NodeCard* createKind(const CardKind& kind);

}  // namespace peaks::cardgame
