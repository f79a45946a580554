#pragma once
#include <string>

#include "eventkit/LayerEventTickets.h"
#include "eventkit/TicketBar.h"

namespace peaks::store {

// The won layer's treasure express panel: it banks the level's tickets into the express and
// fills its ten-ticket bar from the old count to the new one.
class LayerTreasureExpressTickets : public eventkit::LayerEventTickets {
public:
    ENGINE_CREATE_FUNC(LayerTreasureExpressTickets)
    LayerTreasureExpressTickets();
    static eventkit::TicketPanelLook look();

    // The progress text while the bar moves from `from` towards `to` percent, at step k of 20.
    static std::string stepText(float from, float to, int k);

    static constexpr float kStartDelay = eventkit::TicketBar::kStartDelay;
    static constexpr float kBarWidth = eventkit::TicketBar::kWidth;
};

}  // namespace peaks::store
