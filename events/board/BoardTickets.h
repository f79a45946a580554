#pragma once
#include <functional>
#include <string>

#include "core/names/Names.h"
#include "eventkit/LayerEventTickets.h"

namespace peaks::board {

// The won-layer panel of a board event: it banks the level's stars as tickets, twelve to a fill,
// and its badge shows the dice they will make with the dice held.
eventkit::TicketPanelLook boardTicketPanel(PoolSlot layout, std::function<std::string()> title,
                                           std::function<int()> stored, std::function<void(int)> bank,
                                           std::function<int()> dice);

}  // namespace peaks::board
