/*
 * Connects the won layer's ticket panel to the monopoly's layout, title, tickets and dice.
 */
#include "events/board/monopoly/LayerMonopolyTickets.h"

#include "core/Language.h"
#include "events/board/BoardTickets.h"
#include "events/board/monopoly/Monopoly.h"
#include "names/PoolNames.h"

namespace peaks::board {

namespace {
constexpr int kTitle = 303;
}

eventkit::TicketPanelLook LayerMonopolyTickets::look() {
    return boardTicketPanel(pool::monopoly_panel_csb, [] { return getStringById(kTitle); }, Monopoly::tickets, Monopoly::addTickets,
                            Monopoly::getDiceCount);
}

// look() runs before the base object exists, which works because it is static and uses no member.
LayerMonopolyTickets::LayerMonopolyTickets() : LayerEventTickets(look()) {}

}  // namespace peaks::board
