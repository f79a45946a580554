#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/GameItem.h"

namespace peaks::dreamdash {

// Tool kinds are item kinds, with the board's own: money 200 and 400, the mystery box, the gift.
enum ToolKind : int { kToolMoney200 = 22, kToolMoney400 = 23, kToolMysteryBox = 24, kToolTimeGift = 25 };

inline constexpr std::array<int, 5> fixedToolKinds{22, 24, 11, 21, 19};
inline constexpr std::array<int, 11> randomToolKinds{0, 2, 3, 4, 5, 1, 6, 18, 20, 24, 24};
inline constexpr std::array<int, 10> firstBoardToolKinds{2, 22, 19, 4, 11, 23, 0, 3, 24, 21};
inline constexpr std::array<int, 14> giftSquares{3, 5, 7, 8, 10, 11, 13, 15, 16, 18, 20, 21, 23, 28};
inline constexpr std::array<int, 15> rewardItemKinds{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 19, 18};

struct Tool {
    int kind = 0;
    int square = 0;  // 1..30
};

// The squares carrying tools on a board level.
const std::vector<int>& toolSquares(int level);
// The amount a tool's icon shows and pays.
int toolAmount(int kind);

// The tools of the current board: drawn and stored once per board, read back afterwards.
std::vector<Tool> loadBoardTools();
// The last tool lying on the square, or kItemNone.
int toolOn(const std::vector<Tool>& tools, int square);

// What the last money flight of a move decides.
enum class BarResult { None, ThirdReward, BoardComplete };
// Adds board money to the bar; on the move's last flight, whether a third was filled.
BarResult addBoardMoney(int amount, bool lastFlight);
int moneyBarPercent();

// The board-complete payout: the board's total and the level's gold stars, then the next board
// (or the next board set after the fifth). Returns the coins to pay.
int completeBoard();

// The three rewards of a paid third: gold stars, dice, and one drawn kind.
std::array<Item, 3> drawThirdReward();
// What the mystery box gives.
Item drawMysteryBox();
// The time gift's rewards, in their fixed turn.
Item nextTimeGift();
// The gift box's square, drawn once per cycle.
int drawGiftSquare();

void addGoldStars(int n);
int goldStars();
// Gold stars as the board writes them: "+4,5k" for 4500.
std::string goldStarText(int gold);

}  // namespace peaks::dreamdash
