#pragma once
#include "eventkit/LayerPurchaseComplete.h"

namespace peaks::store {

// Shows the rewards of a bought deal, which the grant has paid. Its close slides the chain on
// the wonder deals screen, opening the screen when it is not there.
class LayerWonderDealsComplete : public eventkit::LayerPurchaseComplete {
public:
    // moved: the grant moved the chain on, so the screen slides.
    static LayerWonderDealsComplete* create(int deal, bool moved);

private:
    friend class eventkit::LayerPurchaseComplete;
    LayerWonderDealsComplete(int deal, bool moved);
};

}  // namespace peaks::store
