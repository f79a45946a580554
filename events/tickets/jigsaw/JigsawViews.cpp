/*
 * Describes the jigsaw's home icon and its won-layer panel as settings for the shared event
 * classes. Both read the model through functions, so they show its current numbers.
 */
#include "events/tickets/jigsaw/JigsawViews.h"

#include "core/Language.h"
#include "events/tickets/jigsaw/Jigsaw.h"
#include "events/tickets/jigsaw/LayerJigsaw.h"
#include "names/PoolNames.h"

namespace peaks::tickets {

namespace {
constexpr const char* kTable = "loudspeaker_flower_sale.csv";
constexpr int kTitleRow = 6;
// A die for each one held and one for every ten tickets.
int badgeOf(int tickets) { return Jigsaw::dice() + tickets / Jigsaw::kPerConvert; }
}  // namespace

// The badge adds whole tens of tickets to the dice held: 3 dice and 25 tickets show 5.
JigsawIcon::JigsawIcon()
    : EventIcon({.layout = pool::jigsaw_icon_csb,
                 .name = "JigsawIcon",
                 .timeLeft = Jigsaw::getLeftTime,
                 .badgePath = {pool::badge},
                 .badgeCount = [] { return badgeOf(Jigsaw::ticket()); },
                 .makeScreen = []() -> engine::Node* { return LayerJigsaw::create(); },
                 .screenName = pool::jigsaw_layer,
                 .loadPictures = loadJigsawPictures,
                 .screenTexts = LayerJigsaw::addScreenTexts}) {}

// The panel's badge gets its ticket number as an argument; a won level is worth its stars, so 3
// stars count as 3 tickets.
eventkit::TicketPanelLook LayerJigsawTickets::look() {
    return {.layout = pool::jigsaw_panel_csb,
            .perFill = Jigsaw::kPerConvert,
            .loadPictures = loadJigsawPictures,
            .title = [] { return LangTables::getString(kTable, kTitleRow); },
            .stored = Jigsaw::ticket,
            .bank = Jigsaw::addTicket,
            .levelTickets = [](int stars) { return stars; },
            .badgeNumber = badgeOf};
}

// look() is static because it runs before the base class is built.
LayerJigsawTickets::LayerJigsawTickets() : LayerEventTickets(look()) {}

}  // namespace peaks::tickets
