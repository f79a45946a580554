/*
 * Sets up the journey's ticket panel by handing the shared board panel its layout, a title read on
 * demand, and the journey's ticket and dice functions.
 */
#include "events/board/asiajourney/LayerAsiaJourneyTickets.h"

#include "core/Language.h"
#include "events/board/BoardTickets.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "names/PoolNames.h"

namespace peaks::board {

namespace {
constexpr int kTitleRow = 0;
}

eventkit::TicketPanelLook LayerAsiaJourneyTickets::look() {
    return boardTicketPanel(
        pool::asia_journey_panel_csb, [] { return LangTables::getString(AsiaJourney::kTable, kTitleRow); }, AsiaJourney::ticket,
        AsiaJourney::addTicket, AsiaJourney::dice);
}

// look() runs before the base exists, so it must not use this object's state.
LayerAsiaJourneyTickets::LayerAsiaJourneyTickets() : LayerEventTickets(look()) {}

}  // namespace peaks::board
