#pragma once
#include "eventkit/EventIcon.h"

namespace peaks::store {

// The home icon of the wonder deals: shown while the sale runs, with its days-and-time
// countdown and a turning light; a touch opens the screen.
class WonderDealsIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(WonderDealsIcon)
    WonderDealsIcon();

private:
    void onBound() override;
};

}  // namespace peaks::store
