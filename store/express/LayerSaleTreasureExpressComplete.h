#pragma once
#include <vector>

#include "eventkit/LayerPurchaseComplete.h"
#include "store/express/TreasureExpress.h"

namespace peaks::store {

// Shows the prizes of a bought train; the grant credited them before it opened. Its button
// sends the train of an open treasure express screen on its round trip.
class LayerSaleTreasureExpressComplete : public eventkit::LayerPurchaseComplete {
public:
    static LayerSaleTreasureExpressComplete* create(std::vector<TreasureExpress::Prize> prizes);
    int shownPrizes() const { return shownItems(); }

private:
    friend class eventkit::LayerPurchaseComplete;
    explicit LayerSaleTreasureExpressComplete(const std::vector<TreasureExpress::Prize>& prizes);
};

}  // namespace peaks::store
