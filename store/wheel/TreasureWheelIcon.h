#pragma once
#include "eventkit/EventIcon.h"

namespace peaks::store {

// The home icon of the treasure wheel: shown while the sale runs, with its countdown; a touch
// opens the wheel.
class TreasureWheelIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(TreasureWheelIcon)
    TreasureWheelIcon();
};

}  // namespace peaks::store
