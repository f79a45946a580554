#pragma once
#include <array>
#include <functional>

#include "engine/base/Types.h"

namespace peaks::cardgame {

// The events whose tickets lie on cards, in the order the table places them (and the order of
// a card's ticket counts).
enum class TicketKind : int { Merge, MagicPair, MonkeyRun, WishWheel, TreasureExpress, Count };
inline constexpr int kTicketKindCount = static_cast<int>(TicketKind::Count);

// What the table asks of the events that put tickets on its cards. Each event fills its entry
// when it loads (start-up registers them after every engine reset); an empty entry places none.
struct EventTicketHooks {
    struct Event {
        std::function<bool()> isRunning;
        // A played card's tickets, from its world position.
        std::function<void(const engine::Vec2& world, int n)> collect;
    };
    std::array<Event, kTicketKindCount> events;
};

// Reset with the engine.
EventTicketHooks& eventTicketHooks();

}  // namespace peaks::cardgame
