#pragma once
#include <vector>

namespace peaks::cardgame {

// Values of CardData::t, compared with it as plain ints (CardType::Wild). A card with "tu" above 0
// is a tumbler whatever its type.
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

// One card of a level file. Plain value type: the card factory and every card node copy it.
// Words read from the file carry the file's key names; stone, ice and lock are set at run time.
struct CardData {
    int id = 0;
    int num = -1;  // 0..12 (12 and 0 are adjacent), 100 any number, -1 chosen when the card comes into play
    int t = 0;     // CardType
    int r = 0;     // resting rotation, degrees
    int z = 0;     // z-order on the table
    int i = 0;     // deal order: starts flying after i x 0.18 s
    int l = 0;     // wheat
    int b = 0;     // bomb countdown
    int s = 0;     // sandglass
    int g = 0;     // coins on the card
    int fl = 0;    // flowers
    int st = 0;    // medusa ticks
    int stone = 0;
    int var = 0;   // number drift: 1 up, 2 down after each move
    int w = 0;     // woodpecker
    int tu = 0;    // tumbler catches left
    int sn = 0;    // sun countdown
    int sf = 0;    // snow
    int ice = 0;
    int ti = 0;    // wild maker
    int cl = 0;    // leaves
    int lock = 0;
    int h = 0;     // countdown badge
    float x = 0.0f;  // place on the card table
    float y = 0.0f;
    std::vector<int> coverIds;   // "o": ids of the cards lying on this one
    std::vector<int> faceCodes;  // two-faced card: code c is number c % 13, suit c / 13

    void copy(const CardData& other) { *this = other; }
};

}  // namespace peaks::cardgame
