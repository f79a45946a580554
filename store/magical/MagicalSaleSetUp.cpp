/*
 * Fills in one EventDeclaration that ties the sale's model, icon, layers, popup and product
 * together, then registers it.
 */
#include "store/magical/MagicalSaleSetUp.h"

#include "core/HomeHooks.h"
#include "eventkit/EventDeclaration.h"
#include "store/magical/LayerMagicalSale.h"
#include "store/magical/MagicalSale.h"
#include "store/magical/MagicalSaleIcon.h"

namespace peaks::store {

void installMagicalSale() {
    eventkit::EventDeclaration sale;
    sale.type = kActivityMagicalSale;
    sale.calendar = {MagicalSale::getLeftTime, MagicalSale::reset, MagicalSale::setEndTime, {}};
    sale.icon = {{HomeIcon::MagicalSale, []() -> eventkit::EventIcon* { return MagicalSaleIcon::create(); }}};
    sale.popup = {{HomePopup::MagicalSale, MagicalSale::shouldAutoShow, [](engine::Node*) {
                       // Counting comes with the showing: the count moves past the tier, so
                       // shouldAutoShow turns false and the queue does not offer the same tier
                       // twice.
                       MagicalSale::addShowCount();
                       showLayer(kLayerMagicalSale);
                   }}};
    sale.layers = {{kLayerMagicalSale, []() -> engine::Node* { return LayerMagicalSale::create(); }}};
    sale.products = {{MagicalSale::kProduct, MagicalSale::grant}};
    sale.onLevelWon = MagicalSale::addWonStars;
    // Comes last, once all the fields above are set.
    eventkit::declareEvent(sale);
}

}  // namespace peaks::store
