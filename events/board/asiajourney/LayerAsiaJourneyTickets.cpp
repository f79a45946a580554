#include "events/board/asiajourney/LayerAsiaJourneyTickets.h"

#include "core/LabelText.h"
#include "core/Language.h"
#include "events/board/BoardTickets.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "names/PoolNames.h"

namespace peaks::board {

namespace {
constexpr int kTitleRow = 0;
}

LayerAsiaJourneyTickets::LayerAsiaJourneyTickets()
    : LayerEventTickets(boardTicketPanel(
          pool::asia_journey_panel_csb,
          [](engine::ui::Text* title) { if (title) setLabelText(title, LangTables::getString(AsiaJourney::kTable, kTitleRow)); },
          AsiaJourney::ticket, AsiaJourney::addTicket, AsiaJourney::dice)) {}

}  // namespace peaks::board
