#pragma once
#include "eventkit/EventIcon.h"
#include "eventkit/LayerEventTickets.h"

namespace peaks::tickets {

// The home icon: the time left, a badge once ten tickets are held; opens the climb.
class LayerShellIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(LayerShellIcon)
    LayerShellIcon();
};

// The won layer's panel: banks the won level's ticket and fills the ten-ticket bar.
class LayerShellTickets : public eventkit::LayerEventTickets {
public:
    ENGINE_CREATE_FUNC(LayerShellTickets)
    LayerShellTickets();
    static eventkit::TicketPanelLook look();
};

}  // namespace peaks::tickets
