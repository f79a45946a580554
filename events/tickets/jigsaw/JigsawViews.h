#pragma once
#include "eventkit/EventIcon.h"
#include "eventkit/LayerEventTickets.h"

namespace peaks::tickets {

// The home icon: the time left and a badge of the dice held and promised; opens the jigsaw.
class JigsawIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(JigsawIcon)
    JigsawIcon();
};

// The won layer's panel: banks the won level's stars as jigsaw tickets and fills the bar.
class LayerJigsawTickets : public eventkit::LayerEventTickets {
public:
    ENGINE_CREATE_FUNC(LayerJigsawTickets)
    LayerJigsawTickets();
    static eventkit::TicketPanelLook look();
};

}  // namespace peaks::tickets
