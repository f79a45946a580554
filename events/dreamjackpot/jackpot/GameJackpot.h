#pragma once
#include <array>

namespace peaks::jackpot {

inline constexpr int kWindow = 172800;
inline constexpr int kTicketsPerDrop = 5;
inline constexpr int kDropPrice = 3500;
inline constexpr std::array<int, 4> bonusTable{50, 50, 45, 54};
inline constexpr int kBonusTotal = 198;

// The jackpot's rules and stored counters. A new run keeps the last run's drops and tickets.
class GameJackpot {
public:
    static int getLeftTime();
    static void setEndTime(int end);
    static bool shouldAutoShow();
    static void setShowTime();
    // Stores min(tickets, 5) + n.
    static void addTicket(int n);
    static int getTickets();
    static void addFreeDrops(int n);
    static int getFreeDrops();
    // Five stored tickets become a free drop (the icon does this when bound).
    static bool convertTickets();

    // Pays a drop: a free drop first, else 3,500 coins. False when neither is there.
    static bool payDrop();
    static bool canPayDrop();

    // The bonus bar: whether a step may be taken now (one per three hours).
    static bool bonusReady();
    // One step; true when it was the fourth, which pays a bonus drop and empties the bar.
    static bool takeBonusStep();
    // The bar's fill in percent for the steps taken.
    static int bonusPercent(int steps);
    static int bonusSteps();
};

// What a bin pays; `roll` picks the booster of bins 3 and 5. Returns the prize icon (1..17).
int payBin(int bin, int roll);

}  // namespace peaks::jackpot
