#pragma once
#include "eventkit/EventIcon.h"

namespace peaks::store {

// The home icon of the treasure express: shown while a run lasts, with its countdown and a
// badge of the spins the held tickets buy. A touch opens the screen.
class TreasureExpressIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(TreasureExpressIcon)
    TreasureExpressIcon();
};

}  // namespace peaks::store
