/*
 * Keeps the villa's progress in the key-value store: pieces placed, rooms completed and unlocked,
 * and the newest room reached. loadVillaData comes first, because it catches up on a missed
 * completion and fills the shared View that view() and shouldShowGuide() read. After that buyPiece
 * trades stars for a room's next piece, and completeIfDone, a separate call, closes a full room
 * and opens the next. The count and flag lookups answer 0 or false for a room outside 0..4.
 */
#include "home/villa/VillaModel.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/GameState.h"
#include "core/KeyValue.h"
#include "core/Notices.h"
#include "home/widgets/VillaWidgets.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"

namespace peaks::home {

namespace {

// Pieces per room, and the bound for every index into the two tables below. Their rows are 29 wide
// to fit the largest room; shorter rows end in zeros that this bound keeps out of reach.
constexpr std::array<int, VillaModel::kRooms> kPieces = {24, 29, 27, 26, 26};

// Entry i is i when piece i replaces an old piece and -i otherwise (piece 0 always has one).
constexpr int kOldPieces[VillaModel::kRooms][29] = {
    {0, 1, 2, 3, -4, 5, 6, 7, 8, 9, -10, -11, 12, -13, 14, -15, 16, -17, -18, -19, -20, -21, -22, -23},
    {0, 1, 2, -3, -4, -5, -6, -7, -8, -9, -10, 11, 12, -13, -14, -15, -16, -17, -18, -19, -20, -21, -22, -23, -24,
     -25, -26, -27, -28},
    {0, 1, 2, -3, -4, -5, -6, 7, 8, -9, 10, -11, -12, -13, -14, 15, -16, -17, 18, -19, -20, -21, -22, -23, -24, -25,
     -26},
    {0, 1, 2, -3, 4, -5, -6, -7, -8, -9, -10, -11, -12, -13, -14, -15, -16, -17, -18, -19, -20, -21, -22, -23, -24,
     -25},
    {0, 1, 2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -13, -14, -15, -16, -17, -18, -19, -20, -21, -22, -23, -24,
     -25},
};

// Names repeat, as row 161 does for room 0's pieces 10 and 13, so a row does not identify a piece.
constexpr int kNames[VillaModel::kRooms][29] = {
    {151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 161, 164, 165, 166, 167, 168, 169, 170, 171,
     171, 171},
    {151, 152, 154, 172, 173, 160, 160, 174, 175, 155, 156, 163, 176, 177, 178, 160, 167, 178, 167, 179, 180, 181,
     182, 183, 184, 185, 186, 187, 188},
    {151, 152, 154, 155, 189, 176, 156, 190, 163, 170, 158, 191, 192, 193, 162, 194, 162, 171, 167, 170, 171, 167,
     195, 196, 197, 169, 198},
    {151, 152, 154, 156, 163, 176, 199, 155, 200, 201, 194, 202, 203, 162, 167, 178, 187, 204, 171, 205, 170, 165,
     206, 166, 167, 197},
    {151, 152, 207, 154, 155, 207, 160, 173, 208, 199, 209, 209, 203, 156, 169, 199, 167, 210, 210, 162, 156, 211,
     210, 171, 212, 167},
};

bool validRoom(int room) { return room >= 0 && room < VillaModel::kRooms; }

// The room's stored count, kept inside 0..N whatever the store holds.
int storedPieces(int room) { return std::clamp(getIntValue(keys::furnitureIndex_(room), 0), 0, kPieces[room]); }

}  // namespace

int getVillaStars() { return getIntValue(keys::top_star_num, 0); }
void setVillaStars(int stars) { setIntValue(keys::top_star_num, stars); }

int VillaModel::pieceCount(int room) { return validRoom(room) ? kPieces[room] : 0; }
int VillaModel::placedPieces(int room) { return validRoom(room) ? storedPieces(room) : 0; }
bool VillaModel::isComplete(int room) { return validRoom(room) && getBoolValue(keys::complete_pet_(room), 0); }
bool VillaModel::isUnlocked(int room) { return validRoom(room) && getBoolValue(keys::unlock_pet_(room), 0); }
// Clamped like the piece counts, so the result can index the room tables directly.
int VillaModel::maxPetIndex() { return std::clamp(getIntValue(keys::maxPetIndex, 0), 0, kLastRoom); }

bool VillaModel::hasOldPiece(int room, int piece) {
    if (!validRoom(room) || piece < 0 || piece >= kPieces[room]) return false;
    // Piece 4 of room 0 holds -4 and does not match; piece 0 compares 0 with 0 and does.
    return kOldPieces[room][piece] == piece;
}

bool VillaModel::pieceStands(int room, int piece) {
    const int placed = placedPieces(room);
    if (piece >= placed) return false;
    // Piece 13 is in place once 14 are counted: at 13 placed piece 12 still stands, at 14 it is
    // gone.
    return !(room == 0 && piece == 12 && placed >= 14);
}

int VillaModel::pieceNameRow(int room, int piece) {
    if (!validRoom(room) || piece < 0 || piece >= kPieces[room]) return 0;
    return kNames[room][piece];
}

const VillaModel::View& VillaModel::view() { return gameState<View>(); }

VillaModel::View VillaModel::loadVillaData() {
    setBoolValue(keys::unlock_pet_(0), true);
    // Cleared before the completion below, which may light the dot again for a newly unlocked
    // room.
    setBoolValue(keys::show_villa_red_dot, false);
    // A room that was filled just before the program stopped gets the completion it missed.
    const int newest = maxPetIndex();
    if (placedPieces(newest) >= pieceCount(newest) && !isComplete(newest)) completeIfDone(newest);
    View& v = gameState<View>();
    // Read after the completion, so a last room finished just above already hides the villa.
    v.isShow = !isComplete(kLastRoom);
    const int requested = getIntValue(keys::villa2InIndex, -1);
    // -1 means no request. Another number outside 0..4 falls back to the newest room, read again
    // because the completion may have moved it on.
    if (requested == -1 || !validRoom(requested)) {
        v.petIndex = maxPetIndex();
    } else {
        v.petIndex = requested;
        v.isShow = true;
    }
    // A request counts once, valid or not; the next load goes back to the newest room.
    if (requested != -1) setIntValue(keys::villa2InIndex, -1);
    return v;
}

bool VillaModel::shouldShowGuide() {
    return view().isShow && getVillaStars() > 2 && !getBoolValue(keys::firstClearHouse, 0);
}

VillaModel::Buy VillaModel::buyPiece(int room) {
    if (!validRoom(room) || placedPieces(room) >= pieceCount(room)) return Buy::RoomFull;
    // Room 2 costs 3 x 3 = 9: with 8 stars nothing is written, with 10 the count rises by one and
    // 1 star is left.
    const int cost = price(room);
    const int stars = getVillaStars();
    if (stars < cost) return Buy::TooFewStars;
    setIntValue(keys::furnitureIndex_(room), placedPieces(room) + 1);
    setVillaStars(stars - cost);
    return Buy::Bought;
}

bool VillaModel::completeIfDone(int room) {
    // A second call for the same room returns false: the newest index has moved on or, for the
    // last room, where it cannot move, the complete flag stops it.
    if (!validRoom(room) || placedPieces(room) < pieceCount(room) || room != maxPetIndex() || isComplete(room))
        return false;
    setBoolValue(keys::complete_pet_(room), true);
    // Room 2 makes room 3 the newest and unlocks it. Room 4 has no successor, so the index stays
    // at 4 and no dot is lit.
    const int next = room < kLastRoom ? room + 1 : kLastRoom;
    if (room < kLastRoom) setBoolValue(keys::show_villa_red_dot, true);
    setIntValue(keys::maxPetIndex, next);
    setBoolValue(keys::unlock_pet_(next), true);
    // Rooms 0..3 only. The flag is set before the notice goes out, so a handler finds it already
    // on.
    if (room <= 3) {
        ItemVillaBar::bShowVillaGift() = true;
        postNotice(notice::show_villa_view);
    }
    return true;
}

}  // namespace peaks::home
