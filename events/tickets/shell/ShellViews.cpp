/*
 * Describes the shell event to two shared event views, the home icon and the won layer's ticket
 * panel. Neither constructor has logic of its own: each hands its base class a record of layouts,
 * names and callbacks. The ticket callbacks fetch the held count when they are called, so the
 * record itself keeps no copy of it.
 */
#include "events/tickets/shell/ShellViews.h"

#include "core/KeyValue.h"
#include "core/Language.h"
#include "events/tickets/shell/LayerShell.h"
#include "events/tickets/shell/ShellEvent.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"

namespace peaks::tickets {

namespace {
constexpr int kPanelTitle = 254;
}  // namespace

LayerShellIcon::LayerShellIcon()
    : EventIcon({.layout = pool::shell_icon_csb,
                 .name = "LayerShellIcon",
                 .timeLeft = ShellEvent::getLeftTime,
                 .badgePath = {pool::badge},
                 // The badge says a climb can start for free.
                 .badgeCount = [] { return getIntValue(keys::shell_ticket, ShellEvent::kMaxTickets) > 9 ? 1 : 0; },
                 .makeScreen = []() -> engine::Node* { return LayerShell::create(); },
                 .screenName = pool::shell_layer,
                 .loadPictures = loadShellPictures,
                 .screenTexts = LayerShell::addScreenTexts}) {}

// Static because the constructor calls it to build the base class's argument, before the object
// itself exists.
eventkit::TicketPanelLook LayerShellTickets::look() {
    return {.layout = pool::shell_panel_csb,
            .perFill = ShellEvent::kMaxTickets,
            .loadPictures = loadShellPictures,
            .title = [] { return getStringById(kPanelTitle); },
            .stored = ShellEvent::getTickets,
            .bank = ShellEvent::addTicket,
            // A won level gives one ticket.
            .levelTickets = [](int) { return 1; },
            .badgeNumber = [](int stored) { return stored > 9 ? 1 : 0; }};
}

LayerShellTickets::LayerShellTickets() : LayerEventTickets(look()) {}

}  // namespace peaks::tickets
