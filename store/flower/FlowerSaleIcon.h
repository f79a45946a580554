#pragma once
#include "eventkit/EventIcon.h"

namespace peaks::store {

// The home icon of the flower sale: shown while the sale runs, with its countdown; a touch
// opens the sale through the home scene's layers.
class FlowerSaleIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(FlowerSaleIcon)
    FlowerSaleIcon();
};

}  // namespace peaks::store
