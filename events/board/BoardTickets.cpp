#include "events/board/BoardTickets.h"

#include <climits>

#include "core/GameState.h"
#include "events/board/BoardPictures.h"

namespace peaks::board {

namespace {
struct Stars {
    int count = 0;
};
}  // namespace

int& wonStars() { return gameState<Stars>().count; }

eventkit::TicketPanelLook boardTicketPanel(PoolSlot layout, std::function<void(engine::ui::Text*)> title,
                                           std::function<int()> stored, std::function<void(int)> bank,
                                           std::function<int()> dice) {
    eventkit::TicketPanelLook look;
    look.layout = layout;
    look.perFill = 12;
    look.loadPictures = loadBoardPictures;
    look.title = std::move(title);
    look.stored = std::move(stored);
    look.bank = std::move(bank);
    look.levelCount = []() -> int& { return wonStars(); };
    look.badgeNumber = [dice = std::move(dice)](int tickets) {
        const long long n = static_cast<long long>(dice()) + static_cast<long long>(tickets / 12) * 3;
        return static_cast<int>(n > INT_MAX ? INT_MAX : n);
    };
    return look;
}

}  // namespace peaks::board
