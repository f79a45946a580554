#pragma once

namespace peaks::home {

// The villa's five rooms, one per pet: stars buy each room's furniture pieces in order; a room
// with every piece placed is complete and unlocks the next. The state lives in the store.
class VillaModel {
public:
    static constexpr int kRooms = 5;
    static constexpr int kLastRoom = kRooms - 1;

    static int pieceCount(int room);
    // Every piece of room r costs 3 x (r + 1) stars.
    static int price(int room) { return 3 * (room + 1); }
    static int placedPieces(int room);
    static bool isComplete(int room);
    static bool isUnlocked(int room);
    static int maxPetIndex();
    // Piece i of the room replaces an old shabby piece.
    static bool hasOldPiece(int room, int piece);
    // Piece i stands (room 0's piece 12 gives way to piece 13).
    static bool pieceStands(int room, int piece);
    // The language row of the next piece's name.
    static int pieceNameRow(int room, int piece);

    // Once per home scene: which room the home shows and whether it shows the villa at all; a
    // room left full but not marked complete (the program stopped mid-purchase) is completed.
    struct View {
        bool isShow = true;
        int petIndex = 0;
    };
    static View loadVillaData();
    static const View& view();
    static bool shouldShowGuide();

    enum class Buy { Bought, TooFewStars, RoomFull };
    // Places the next piece of the room and takes its price; completion follows when the get
    // animation ends (completeIfDone).
    static Buy buyPiece(int room);
    // The completion rule: a full room that is the newest unlocks the next. True when it completed.
    static bool completeIfDone(int room);
};

// The villa stars, paid by won levels and spent on furniture.
int getVillaStars();
void setVillaStars(int stars);

}  // namespace peaks::home
