/*
 * Builds the look of a board event's won panel from the callbacks the event passes in. They are
 * moved into the look, which asks them again at each use and stores no count itself.
 */
#include "events/board/BoardTickets.h"

#include <climits>

#include "events/board/BoardPictures.h"

namespace peaks::board {

eventkit::TicketPanelLook boardTicketPanel(PoolSlot layout, std::function<std::string()> title,
                                           std::function<int()> stored, std::function<void(int)> bank,
                                           std::function<int()> dice) {
    eventkit::TicketPanelLook look;
    look.layout = layout;
    look.perFill = 12;
    look.loadPictures = loadBoardPictures;
    look.title = std::move(title);
    look.stored = std::move(stored);
    look.bank = std::move(bank);
    look.levelTickets = [](int stars) { return stars; };
    // Only full dozens count: 5 dice and 26 tickets show 5 + 2 x 3 = 11.
    look.badgeNumber = [dice = std::move(dice)](int tickets) {
        const long long n = static_cast<long long>(dice()) + static_cast<long long>(tickets / 12) * 3;
        return static_cast<int>(n > INT_MAX ? INT_MAX : n);
    };
    return look;
}

}  // namespace peaks::board
