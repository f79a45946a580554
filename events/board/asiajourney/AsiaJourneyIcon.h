#pragma once
#include "eventkit/EventIcon.h"

namespace peaks::board {

// The journey's home icon: its countdown and a badge of the dice the player can use; a touch
// opens the board through the home's layer dispatcher.
class AsiaJourneyIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(AsiaJourneyIcon)
    AsiaJourneyIcon();
};

}  // namespace peaks::board
