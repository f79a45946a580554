/*
 * Feeds the shared event counter and won panel with the settings of two events. Each event uses
 * one ticket kind for both, so what is counted under that kind is what its panel reads.
 */
#include "minigames/events/MiniGameTickets.h"

#include <utility>

#include "core/Language.h"
#include "minigames/events/MiniGameEvent.h"
#include "minigames/events/MiniGamePictures.h"
#include "names/PoolNames.h"

namespace peaks::minigames {

namespace {
// The lambdas keep a reference to the event, so it must outlive every panel built from this look.
eventkit::TicketPanelLook panelLook(MiniGameEvent& event, PoolSlot layout, int titleText, int kind) {
    eventkit::TicketPanelLook look;
    look.layout = layout;
    // One fill of the bar is the cost of the stage the tickets stand at.
    look.perFill = event.getStageCost();
    look.loadPictures = loadMiniGamePictures;
    look.title = [titleText] { return getStringById(titleText); };
    // Read from the event at each call, while perFill is fixed when the look is built.
    look.stored = [&event] { return event.getTickets(); };
    look.bank = [&event](int n) { event.addTicket(n); };
    // Reading also empties the counter: with 7 collected the first call returns 7 and the next 0,
    // so the same tickets cannot be handed out twice.
    look.levelTickets = [kind](int) { return std::exchange(eventkit::NodeEventTickets::count(kind), 0); };
    look.badgeNumber = [&event](int) { return event.hasEnoughTickets() ? event.getPayableStages().stages : 0; };
    return look;
}
}  // namespace

NodeMonkeyRunTicket::NodeMonkeyRunTicket()
    : NodeEventTickets({kMonkeyRunTicketKind, pool::monkey_run_hud_csb, pool::ticket_count_node, pool::mini_game_ticket_csb,
                        [] { return monkeyRun().isRunning(); }, loadMiniGamePictures}) {}

NodeMagicPairTicket::NodeMagicPairTicket()
    : NodeEventTickets({kMagicPairTicketKind, pool::magic_pair_hud_csb, pool::ticket_count_node, pool::mini_game_ticket_csb,
                        [] { return magicPair().isRunning(); }, loadMiniGamePictures}) {}

// Static because it is called to build the base class's argument, before this object's own part
// exists.
eventkit::TicketPanelLook LayerMonkeyRunTickets::look() {
    return panelLook(monkeyRun(), pool::monkey_run_won_panel_csb, 349, kMonkeyRunTicketKind);
}

LayerMonkeyRunTickets::LayerMonkeyRunTickets() : LayerEventTickets(look()) {}

eventkit::TicketPanelLook LayerMagicPairTickets::look() {
    return panelLook(magicPair(), pool::magic_pair_won_panel_csb, 499, kMagicPairTicketKind);
}

LayerMagicPairTickets::LayerMagicPairTickets() : LayerEventTickets(look()) {}

}  // namespace peaks::minigames
