#pragma once
#include "eventkit/LayerEventTickets.h"

namespace peaks::board {

// The won layer's monopoly panel: it banks the level's stars as tickets and fills its bar.
class LayerMonopolyTickets : public eventkit::LayerEventTickets {
public:
    ENGINE_CREATE_FUNC(LayerMonopolyTickets)
    LayerMonopolyTickets();
    static eventkit::TicketPanelLook look();
};

}  // namespace peaks::board
