#pragma once
#include <vector>

namespace peaks::cardgame {

// Values of CardData::type, compared with it as plain ints (CardType::Wild). A card with a tumbler
// count above 0 is a tumbler whatever its type.
namespace CardType {
enum Value : int {
    // Plain cards: the value is the suit. 0 and 1 are red, 2 and 3 black.
    Hearts = 0,
    Diamonds = 1,
    Clubs = 2,
    Spades = 3,
    Wild = 5,
    AddNum = 6,      // adds its number of cards to the stock when uncovered
    AddRand = 7,     // dice: adds 1 to 6 cards to the stock when uncovered
    Volcano = 8,
    Magnet = 9,      // number 1 pulls red cards, any other number black cards
    Add3 = 10,       // 10, 11, 32, 33 and 34 all add 3 cards to the stock
    Add3B = 11,
    MoleRemove = 21,
    Mole = 22,
    Windmill = 23,
    WildRed = 24,
    WildBlack = 25,
    Sunny = 26,
    Bottle = 29,
    TwoFaced = 30,
    Locked = 31,
    Add3C = 32,
    Add3D = 33,
    Add3E = 34,
};
}  // namespace CardType

// One card of a level: plain value type, the card factory and every card node copy it. Only the
// level reader knows the file's keys; stone, ice and lock are set at run time.
struct CardData {
    int id = 0;
    int num = -1;  // 0..12 (12 and 0 are adjacent), 100 any number, -1 chosen when the card comes into play
    int type = 0;  // CardType
    int rotation = 0;  // resting rotation, degrees
    int zOrder = 0;    // z-order on the table
    int dealOrder = 0;  // starts flying after dealOrder x 0.18 s
    int wheat = 0;
    int bomb = 0;       // bomb countdown
    int sandglass = 0;
    int coins = 0;      // coins on the card
    int flowers = 0;
    int medusa = 0;     // medusa ticks
    int stone = 0;
    int drift = 0;      // number drift: 1 up, 2 down after each move
    int woodpecker = 0;
    int tumbler = 0;    // tumbler catches left
    int sun = 0;        // sun countdown
    int snow = 0;
    int ice = 0;
    int wildMaker = 0;
    int leaves = 0;
    int lock = 0;
    int countdown = 0;  // countdown badge
    float x = 0.0f;  // place on the card table
    float y = 0.0f;
    std::vector<int> coverIds;   // ids of the cards lying on this one
    std::vector<int> faceCodes;  // two-faced card: code c is number c % 13, suit c / 13

    void copy(const CardData& other) { *this = other; }
};

}  // namespace peaks::cardgame
