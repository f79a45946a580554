#pragma once
#include "eventkit/EventDeclaration.h"
#include "eventkit/LayerEventTickets.h"

namespace peaks::eventkit {

// The won panel of a ticket panel class (a static look() and create()): what it shows and the
// sheets it draws from are its look's, so the cascade loads them ahead.
template <class Panel>
EventDeclaration::WonPanel ticketWonPanel(int order, PoolSlot nodeName) {
    return {order, nodeName, []() -> cardgame::WonLayerPanel* { return Panel::create(); },
            [](std::vector<ui::ScreenText>& texts) { addTicketPanelTexts(Panel::look(), texts); },
            [] {
                if (const auto load = Panel::look().loadPictures) load();
            }};
}

}  // namespace peaks::eventkit
