#pragma once
#include <vector>

#include "core/names/Names.h"

namespace peaks::home {

// The small things that belong with a furniture piece (a cushion on its sofa, flowers on its
// table): a companion shows once its piece stands (in the first room always) and a touch on it
// acts like a touch on its piece.
struct VillaCompanion {
    PoolSlot slot;
    int piece;
};
const std::vector<VillaCompanion>& villaCompanions(int room);
// The pieces that turn grey while they are pressed.
bool isTintedPiece(int room, int piece);

// In the first room, the sofa (7) and the lamp (23) carry two small things each until 8 pieces stand.
constexpr int kFirstRoomExtrasPieces[] = {7, 23};
constexpr int kFirstRoomExtrasFrom = 8;

}  // namespace peaks::home
