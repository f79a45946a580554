#pragma once

namespace levelgen {

// Where the cards of a mechanic go. On its first level a mechanic sits on cards that are free
// from the start, so the guide of that level finds one.
enum class Placement { Any, Free, Covered };

// The card types and attachments of later features: the level each first appears on and whether
// it is generated yet. A mechanic is switched on here once the card table plays it.
struct Mechanic {
    const char* name;
    int firstLevel;
    bool enabled;
    int type;          // CardType written as "t", or -1 to keep a plain card
    const char* key;   // card key set to a value in minValue..maxValue, or nullptr
    int minValue;
    int maxValue;
    int numMin;        // "special"."num" in numMin..numMax, or -1 to leave the number open
    int numMax;
    Placement placement;
};

inline constexpr Mechanic kMechanics[] = {
    // name             first  on     type  key    min max  num      placement
    {"wheat",           23,    true,  -1,   "l",   1,  1,   -1, -1,  Placement::Any},
    {"bomb",            41,    true,  -1,   "b",   10, 16,  -1, -1,  Placement::Any},
    {"coins",           61,    true,  -1,   "g",   1,  1,   -1, -1,  Placement::Covered},
    {"mole",            81,    true,  22,   nullptr, 0, 0,  -1, -1,  Placement::Any},
    {"mole_remover",    81,    true,  21,   nullptr, 0, 0,  -1, -1,  Placement::Covered},
    {"add_num",         121,   true,  6,    nullptr, 0, 0,  1,  3,   Placement::Covered},
    {"dice",            141,   true,  7,    nullptr, 0, 0,  -1, -1,  Placement::Covered},
    {"sandglass",       161,   true,  -1,   "s",   3,  6,   -1, -1,  Placement::Any},
    {"wild",            181,   true,  5,    nullptr, 0, 0,  -1, -1,  Placement::Covered},
    {"leaves",          201,   true,  -1,   "cl",  1,  3,   -1, -1,  Placement::Any},
    {"volcano",         241,   true,  8,    nullptr, 0, 0,  -1, -1,  Placement::Covered},
    {"countdown",       281,   true,  -1,   "h",   5,  9,   -1, -1,  Placement::Any},
    {"snow",            321,   true,  -1,   "sf",  4,  7,   -1, -1,  Placement::Any},
    {"tumbler",         361,   true,  -1,   "tu",  2,  3,   -1, -1,  Placement::Covered},
    {"windmill",        401,   true,  23,   nullptr, 0, 0,  -1, -1,  Placement::Covered},
    {"flowers",         401,   true,  -1,   "fl",  1,  1,   -1, -1,  Placement::Free},
    {"two_faced",       451,   true,  30,   nullptr, 0, 0,  -1, -1,  Placement::Any},
    {"medusa",          501,   true,  -1,   "st",  3,  6,   -1, -1,  Placement::Any},
    {"magnet",          601,   true,  9,    nullptr, 0, 0,  0,  1,   Placement::Any},
    {"add3",            601,   true,  10,   nullptr, 0, 0,  -1, -1,  Placement::Any},
    {"drift",           651,   true,  -1,   "var", 1,  2,   -1, -1,  Placement::Any},
    {"woodpecker",      701,   true,  -1,   "w",   1,  1,   -1, -1,  Placement::Covered},
    {"wild_maker",      751,   true,  -1,   "ti",  20, 40,  -1, -1,  Placement::Any},
    {"wild_red",        801,   true,  24,   nullptr, 0, 0,  -1, -1,  Placement::Covered},
    {"wild_black",      801,   true,  25,   nullptr, 0, 0,  -1, -1,  Placement::Covered},
    {"locked",          851,   true,  31,   nullptr, 0, 0,  -1, -1,  Placement::Any},
    {"bottle",          901,   true,  29,   nullptr, 0, 0,  -1, -1,  Placement::Free},
    {"sun",             951,   true,  26,   "sn",  5,  8,   -1, -1,  Placement::Any},
    {"any_number",      131,   true,  -1,   nullptr, 0, 0,  100, 100, Placement::Any},
};

}  // namespace levelgen
