#pragma once
#include <array>

namespace peaks::tickets {

// The wish wheel: a one-day event of the calendar. Tickets collected from cards pay spins of an
// eight-sector wheel of bonus percentages, ten a spin; the best sector hit becomes the bonus
// that raises the reward pack the player can buy. Buying it grants the pack and starts over.
class WishWheel {
public:
    static constexpr int kWindow = 86400;
    static constexpr int kSpinCost = 10;
    static constexpr int kSectors = 8;
    static constexpr int kPackEntries = 5;
    static constexpr int kBaseBonus = 30;
    static constexpr int kProduct = 31;
    static constexpr int kTicketKind = 3;  // a card's fourth ticket count

    static int getLeftTime();
    static bool isRunning() { return getLeftTime() > 0; }
    static void setEndTime(int end);
    // A new wheel: ten tickets, the base bonus, no spins.
    static void reset();

    // Tickets held, never below 0; the kept bonus, never below the base; spins since the reset.
    static int tickets();
    static void addTickets(int n);
    static int bonus();
    static int spinTimes();
    static int spinsAvailable() { return tickets() / kSpinCost; }

    static int sectorPercent(int sector);
    // The wheel's rotation that faces the sector of a bonus (0 for no sector's value).
    static float rotationOf(int bonus);
    // Whether a draw may land on a sector after `spins` earlier spins: the big ones come later.
    static bool isSectorAllowed(int sector, int spins);
    // A spin's sector, drawn until allowed; counts the spin. The tickets are taken later.
    static int drawSector();
    static void takeSpinTickets();
    // Keeps a hit percentage when it beats the bonus; true when it did.
    static bool keepBonus(int percent);

    // The pack's items (GameItem; 11 are coins) and amounts for a bonus.
    static int packItem(int entry);
    static int packAmount(int entry, int bonus);
    using Pack = std::array<int, kPackEntries>;
    static Pack packAmounts(int bonus);
    // Credits the bought pack at the kept bonus and starts the wheel over; returns what it credited.
    static Pack grantPack();
};

}  // namespace peaks::tickets
