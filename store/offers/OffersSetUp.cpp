/*
 * Describes two timed offers to the event kit and wires free coins straight into the home hooks.
 * Each offer fills one EventDeclaration that ties its calendar functions, home icon, automatic
 * popup, layer and products together, then hands it to declareEvent. Nothing is shown or granted
 * while this runs: what gets stored are callbacks, so installOffers has to run before the home
 * screen or a purchase looks for them.
 */
#include "store/offers/OffersSetUp.h"

#include "core/HomeHooks.h"
#include "core/NodeVideoBridge.h"
#include "eventkit/EventDeclaration.h"
#include "store/deals/LayerWonderDeals.h"
#include "store/deals/WonderDeals.h"
#include "store/deals/WonderDealsIcon.h"
#include "store/flower/FlowerSale.h"
#include "store/flower/FlowerSaleIcon.h"
#include "store/flower/LayerFlowerSale.h"
#include "store/freecoins/FreeCoins.h"
#include "store/freecoins/LayerFreeCoins.h"

namespace peaks::store {

namespace {
void declareWonderDeals() {
    eventkit::EventDeclaration deals;
    deals.type = kActivityWonderDeals;
    deals.calendar = {WonderDeals::getLeftTime, WonderDeals::reset, WonderDeals::setEndTime, {}};
    deals.icon = {{HomeIcon::WonderDeals, []() -> eventkit::EventIcon* { return WonderDealsIcon::create(); }}};
    // The entry pairs the test for opening unasked with the action that opens; the action records
    // the showing first, then opens the layer.
    deals.popup = {{HomePopup::WonderDeals, WonderDeals::shouldAutoShow, [](engine::Node*) {
                        WonderDeals::setShowTime();
                        showLayer(kLayerWonderDeals);
                    }}};
    deals.layers = {{kLayerWonderDeals, []() -> engine::Node* { return LayerWonderDeals::create(); }}};
    deals.products = {{WonderDeals::kProduct, WonderDeals::grant}};
    eventkit::declareEvent(deals);
}

void declareFlowerSale() {
    eventkit::EventDeclaration sale;
    sale.type = kActivityFlowerSale;
    sale.calendar = {FlowerSale::getLeftTime, FlowerSale::reset, FlowerSale::setEndTime, {}};
    sale.icon = {{HomeIcon::FlowerSale, []() -> eventkit::EventIcon* { return FlowerSaleIcon::create(); }}};
    sale.popup = {{HomePopup::FlowerSale, FlowerSale::shouldAutoShow, [](engine::Node*) {
                       FlowerSale::addShowCount();
                       showLayer(kLayerFlowerSale);
                   }}};
    sale.layers = {{kLayerFlowerSale, []() -> engine::Node* { return LayerFlowerSale::create(); }}};
    // Product ids run on without gaps: bundle 0 sells under kFirstProduct itself, bundle b under
    // kFirstProduct + b. The lambda copies b because it is called after the loop variable is gone.
    for (int b = 0; b < FlowerSale::kBundles; ++b)
        sale.products.push_back({FlowerSale::kFirstProduct + b, [b](engine::Node* scene) { FlowerSale::grant(b, scene); }});
    eventkit::declareEvent(sale);
}
}  // namespace

void installOffers() {
    declareWonderDeals();
    declareFlowerSale();
    // Free coins is no timed event: its icon and video reward only.
    HomeHooks& home = homeHooks();
    home.icons[static_cast<int>(HomeIcon::FreeCoins)] = [](engine::Node* place, engine::Node* scene) {
        if (auto* icon = NodeFreeCoinsIcon::create()) icon->bindIconNode(place, scene);
    };
    home.videoRewards[kVideoFreeCoins] = FreeCoins::onVideoWatched;
}

}  // namespace peaks::store
