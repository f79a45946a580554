#pragma once
#include <array>
#include <functional>

#include "cardgame/cards/attachments/TicketsAttachment.h"
#include "engine/base/Types.h"

namespace peaks::cardgame {

// Event tickets found on a played card go to their event's counter on the HUD. An event that
// lays tickets on cards fills its entry (merge, magic pair, monkey run, wish wheel, treasure
// express, in the order of the card's ticket counts); a kind with no entry stays on the card.
struct CardTicketHooks {
    using Collect = std::function<void(int count, const engine::Vec2& worldFrom)>;
    std::array<Collect, TicketsAttachment::kKinds> collect;
    // While it holds, the deal lays that event's tickets on cards; an empty entry lays none.
    std::array<std::function<bool()>, TicketsAttachment::kKinds> isRunning;
};

// Reset with the engine.
CardTicketHooks& cardTicketHooks();

}  // namespace peaks::cardgame
