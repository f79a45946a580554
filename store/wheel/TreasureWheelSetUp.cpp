#include "store/wheel/TreasureWheelSetUp.h"

#include "core/HomeHooks.h"
#include "core/PurchasePoll.h"
#include "core/events/ActivitiesManager.h"
#include "store/wheel/LayerSaleTreasureWheel.h"
#include "store/wheel/TreasureWheel.h"
#include "store/wheel/TreasureWheelIcon.h"

namespace peaks::store {

void installTreasureWheel() {
    ActivitiesManager::registerEvent(kActivityTreasureWheel,
                                     {TreasureWheel::getLeftTime, TreasureWheel::reset, TreasureWheel::setEndTime, {}});
    PurchaseGrants::install(TreasureWheel::kProduct, TreasureWheel::grant);
    HomeHooks& home = homeHooks();
    home.layers[kLayerTreasureWheel] = []() -> engine::Node* { return LayerSaleTreasureWheel::create(); };
    home.icons[static_cast<int>(HomeIcon::TreasureWheel)] = [](engine::Node* place, engine::Node* scene) {
        if (auto* icon = TreasureWheelIcon::create()) icon->bindIconNode(place, scene);
    };
    home.popups[static_cast<int>(HomePopup::TreasureWheel)] = {TreasureWheel::shouldAutoShow, [](engine::Node*) {
                                                                   TreasureWheel::setShown();
                                                                   showLayer(kLayerTreasureWheel);
                                                               }};
}

}  // namespace peaks::store
