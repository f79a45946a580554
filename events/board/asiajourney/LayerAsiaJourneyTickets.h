#pragma once
#include "eventkit/LayerEventTickets.h"

namespace peaks::board {

// The won layer's Asia journey panel: it banks the level's stars as tickets and fills its bar;
// the tickets become dice when the board next opens.
class LayerAsiaJourneyTickets : public eventkit::LayerEventTickets {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyTickets)
    LayerAsiaJourneyTickets();
    static eventkit::TicketPanelLook look();
};

}  // namespace peaks::board
