#include "store/magical/MagicalSaleSetUp.h"

#include "cardgame/layers/LevelWonHooks.h"
#include "core/GameState.h"
#include "core/HomeHooks.h"
#include "core/PurchasePoll.h"
#include "core/events/ActivitiesManager.h"
#include "store/magical/LayerMagicalSale.h"
#include "store/magical/MagicalSale.h"
#include "store/magical/MagicalSaleIcon.h"

namespace peaks::store {

namespace {
// The won-level hooks are a list and reset with the engine: booked once per engine.
struct StarsBooked {
    bool done = false;
};
}  // namespace

void installMagicalSale() {
    ActivitiesManager::registerEvent(kActivityMagicalSale,
                                     {MagicalSale::getLeftTime, MagicalSale::reset, MagicalSale::setEndTime, {}});
    PurchaseGrants::install(MagicalSale::kProduct, MagicalSale::grant);
    if (!gameState<StarsBooked>().done) {
        gameState<StarsBooked>().done = true;
        cardgame::levelWonHooks().onLevelWon.push_back(MagicalSale::addWonStars);
    }
    HomeHooks& home = homeHooks();
    home.layers[kLayerMagicalSale] = []() -> engine::Node* { return LayerMagicalSale::create(); };
    home.icons[static_cast<int>(HomeIcon::MagicalSale)] = [](engine::Node* place, engine::Node* scene) {
        if (auto* icon = MagicalSaleIcon::create()) icon->bindIconNode(place, scene);
    };
    home.popups[static_cast<int>(HomePopup::MagicalSale)] = {MagicalSale::shouldAutoShow, [](engine::Node*) {
                                                                 MagicalSale::addShowCount();
                                                                 showLayer(kLayerMagicalSale);
                                                             }};
}

}  // namespace peaks::store
