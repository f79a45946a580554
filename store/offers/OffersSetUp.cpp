#include "store/offers/OffersSetUp.h"

#include "core/HomeHooks.h"
#include "core/NodeVideoBridge.h"
#include "core/PurchasePoll.h"
#include "core/events/ActivitiesManager.h"
#include "store/deals/LayerWonderDeals.h"
#include "store/deals/WonderDeals.h"
#include "store/deals/WonderDealsIcon.h"
#include "store/flower/FlowerSale.h"
#include "store/flower/FlowerSaleIcon.h"
#include "store/flower/LayerFlowerSale.h"
#include "store/freecoins/FreeCoins.h"
#include "store/freecoins/LayerFreeCoins.h"

namespace peaks::store {

void installOffers() {
    PurchaseGrants::install(WonderDeals::kProduct, WonderDeals::grant);
    for (int b = 0; b < FlowerSale::kBundles; ++b)
        PurchaseGrants::install(FlowerSale::kFirstProduct + b, [b](engine::Node* scene) { FlowerSale::grant(b, scene); });

    ActivitiesManager::registerEvent(kActivityWonderDeals,
                                     {WonderDeals::getLeftTime, WonderDeals::reset, WonderDeals::setEndTime, {}});
    ActivitiesManager::registerEvent(kActivityFlowerSale,
                                     {FlowerSale::getLeftTime, FlowerSale::reset, FlowerSale::setEndTime, {}});

    HomeHooks& home = homeHooks();
    home.icons[static_cast<int>(HomeIcon::WonderDeals)] = [](engine::Node* place, engine::Node* scene) {
        if (auto* icon = WonderDealsIcon::create()) icon->bindIconNode(place, scene);
    };
    home.icons[static_cast<int>(HomeIcon::FlowerSale)] = [](engine::Node* place, engine::Node* scene) {
        if (auto* icon = FlowerSaleIcon::create()) icon->bindIconNode(place, scene);
    };
    home.icons[static_cast<int>(HomeIcon::FreeCoins)] = [](engine::Node* place, engine::Node* scene) {
        if (auto* icon = NodeFreeCoinsIcon::create()) icon->bindIconNode(place, scene);
    };
    home.layers[kLayerWonderDeals] = []() -> engine::Node* { return LayerWonderDeals::create(); };
    home.layers[kLayerFlowerSale] = []() -> engine::Node* { return LayerFlowerSale::create(); };
    home.popups[static_cast<int>(HomePopup::FlowerSale)] = {FlowerSale::shouldAutoShow, [](engine::Node*) {
                                                                FlowerSale::addShowCount();
                                                                showLayer(kLayerFlowerSale);
                                                            }};
    home.popups[static_cast<int>(HomePopup::WonderDeals)] = {WonderDeals::shouldAutoShow, [](engine::Node*) {
                                                                 WonderDeals::setShowTime();
                                                                 showLayer(kLayerWonderDeals);
                                                             }};
    home.videoRewards[kVideoFreeCoins] = FreeCoins::onVideoWatched;
}

}  // namespace peaks::store
