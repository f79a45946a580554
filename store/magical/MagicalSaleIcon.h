#pragma once
#include "eventkit/EventIcon.h"

namespace peaks::store {

// The home icon of the magical sale: shown while the sale runs, with its countdown and its
// looping shine; a touch opens the sale.
class MagicalSaleIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(MagicalSaleIcon)
    MagicalSaleIcon();
};

}  // namespace peaks::store
