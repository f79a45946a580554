/*
 * Answers, for a room, which small nodes go with which furniture piece and which pieces turn grey
 * when pressed. Both lookups read constant tables indexed by room, and a room outside the range
 * gets an empty answer.
 */
#include "home/villa/VillaCompanions.h"

#include <algorithm>
#include <array>

#include "home/villa/VillaModel.h"
#include "names/PoolNames.h"

namespace peaks::home {

// The returned reference stays valid because the table is static. One piece may own several rows,
// as piece 7 of room 2 owns four, so callers must go through the whole list.
const std::vector<VillaCompanion>& villaCompanions(int room) {
    static const std::array<std::vector<VillaCompanion>, VillaModel::kRooms> kTable = {{
        {{pool::node_823x, 3}, {pool::node_824x, 6}, {pool::node_827x, 16}, {pool::node_828x, 19}, {pool::node_829x, 22}},
        {{pool::node_832x, 2}, {pool::node_823x, 3}, {pool::node_834x, 4}, {pool::node_835x, 12}},
        {{pool::node_832x, 2}, {pool::node_834x, 4}, {pool::node_838x, 5}, {pool::node_839x, 6}, {pool::node_840x, 6},
         {pool::node_841x, 7}, {pool::node_842x, 7}, {pool::node_843x, 7}, {pool::node_844x, 7}, {pool::node_845x, 9},
         {pool::node_846x, 9}, {pool::node_847x, 15}, {pool::node_848x, 17}},
        {{pool::node_849x, 2}, {pool::node_850x, 5}, {pool::node_851x, 7}, {pool::node_852x, 2}, {pool::node_853x, 2},
         {pool::node_854x, 5}, {pool::node_855x, 5}, {pool::node_856x, 5}, {pool::node_841x, 7}, {pool::node_842x, 7},
         {pool::node_843x, 7}, {pool::node_860x, 9}, {pool::node_861x, 14}, {pool::node_862x, 14}},
        {{pool::node_863x, 19}, {pool::node_823x, 3}, {pool::node_865x, 4}, {pool::node_866x, 4}, {pool::node_867x, 25},
         {pool::node_868x, 25}},
    }};
    static const std::vector<VillaCompanion> kNone;
    return room >= 0 && room < VillaModel::kRooms ? kTable[room] : kNone;
}

// This table is separate from the companions: piece 12 of room 1 has a companion but is not
// tinted.
bool isTintedPiece(int room, int piece) {
    static const std::array<std::vector<int>, VillaModel::kRooms> kTinted = {{
        {3, 6, 16, 19, 22}, {2, 3, 4}, {2, 4, 5, 6, 7, 9, 15, 17}, {2, 4, 5, 6, 7, 9, 15, 17}, {3, 4, 19, 25}}};
    if (room < 0 || room >= VillaModel::kRooms) return false;
    return std::find(kTinted[room].begin(), kTinted[room].end(), piece) != kTinted[room].end();
}

}  // namespace peaks::home
