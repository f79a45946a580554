/*
 * Decides whether a card may be played on the waste top, from number, suit type and wild type
 * alone.
 */
#include "cardgame/model/MatchRule.h"

namespace peaks::cardgame {

bool isAdjacentNumber(int a, int b) {
    // Numbers such as -1 or 100 have no neighbours.
    if (a >= 13 || b >= 13 || a < 0 || b < 0) return false;
    // King on ace gives (12 - 0 + 13) % 13 = 12, ace on king gives 1.
    const int d = (a - b + 13) % 13;
    return d == 1 || d == 12;
}

bool canPlayOn(const CardData& p, const CardData& top) {
    // Just p is tested for these marks; those of the top do not matter.
    if (p.sandglass >= 1 || p.flowers >= 1 || p.lock >= 1) return false;
    const int a = p.type, b = top.type, n = p.num, m = top.num;
    const bool aPlain = a >= 0 && a <= 3;
    const bool bPlain = b >= 0 && b <= 3;
    if (aPlain && bPlain && (isAdjacentNumber(n, m) || (a == b && (m == 100 || n == 100)))) return true;
    if (a == CardType::Wild) return true;
    if (b == CardType::Wild && (aPlain || a == CardType::WildRed || a == CardType::WildBlack)) return true;
    if (b == CardType::WildRed && (a == CardType::WildRed || (a >= 0 && a < 2))) return true;
    if (b == CardType::WildBlack && (a == CardType::WildBlack || a == 2 || a == 3)) return true;
    if (a == CardType::WildRed && (b == CardType::WildRed || (b >= 0 && b < 2))) return true;
    if (a == CardType::WildBlack && (b == CardType::WildBlack || b == 2 || b == 3)) return true;
    return false;
}

}  // namespace peaks::cardgame
