#pragma once
#include <array>
#include <utility>
#include <vector>

namespace peaks::dreamdash {

inline constexpr int kWindow = 432000;
inline constexpr int kBoardLevels = 5;
inline constexpr int kSquares = 30;
inline constexpr int kTicketsPerFill = 12, kDicePerFill = 3;

inline constexpr std::array<int, kBoardLevels> moneyData{800, 900, 1000, 1200, 1500};
inline constexpr std::array<int, kBoardLevels> moneyTotalData{12000, 15000, 18000, 21000, 25000};
inline constexpr std::array<int, kBoardLevels> toolsPerLevel{10, 10, 11, 11, 12};

// The dream dash's rules and stored state; everything lives in the key-value store, so none of
// it needs the board screen.
class GameDreamDash {
public:
    // Seconds left while 0 < end - now <= five days, else -1.
    static int getLeftTime();
    // The calendar's cached end time.
    static void setEndTime(int end);
    // A new run: the first board of board set 1, 3 dice, no tickets, the gift due in 600 s.
    static void reset();
    static bool shouldAutoShow();

    // Dice owned never fall below 0; every change posts "add_dice_num".
    static void addDice(int n);
    static void setDiceCount(int n);
    static int getDiceCount();
    static int getTickets();
    static void addTickets(int n);
    // Dice as the icon and the won panel show them: the tickets count 3 dice per 12.
    static int shownDice();
    // What the board does on opening: every 12 tickets become 3 dice.
    static void convertTickets();

    static int boardSet();
    static int boardLevel();

    // The time gift's countdown: -1 up to level 30 or while due; a fresh cycle gives 600.
    static int getGiftTimeLeft();
    // After a paid third, unless the box lies on the board.
    static void restartGiftCycle();

    static bool& bFirstBuy();
};

// One step of the arrow from index d: the new index and the square landed on (1..30; index 0 is
// square 30).
std::pair<int, int> stepFrom(int index);

// The two dice of a roll; the player's very first roll is 2 and 4.
std::pair<int, int> rollDice();

}  // namespace peaks::dreamdash
