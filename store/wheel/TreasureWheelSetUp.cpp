/*
 * Gathers the wheel's functions and factories into one event declaration and hands it to the event
 * kit, which reaches the sale through these entries.
 */
#include "store/wheel/TreasureWheelSetUp.h"

#include "core/HomeHooks.h"
#include "eventkit/EventDeclaration.h"
#include "store/wheel/LayerSaleTreasureWheel.h"
#include "store/wheel/TreasureWheel.h"
#include "store/wheel/TreasureWheelIcon.h"

namespace peaks::store {

void installTreasureWheel() {
    eventkit::EventDeclaration wheel;
    wheel.type = kActivityTreasureWheel;
    wheel.calendar = {TreasureWheel::getLeftTime, TreasureWheel::reset, TreasureWheel::setEndTime, {}};
    wheel.icon = {{HomeIcon::TreasureWheel, []() -> eventkit::EventIcon* { return TreasureWheelIcon::create(); }}};
    wheel.popup = {{HomePopup::TreasureWheel, TreasureWheel::shouldAutoShow, [](engine::Node*) {
                        // Recorded before the layer opens, so shouldAutoShow is already false
                        // while the wheel is on screen and the popup does not come due a second
                        // time in this sale.
                        TreasureWheel::setShown();
                        showLayer(kLayerTreasureWheel);
                    }}};
    wheel.layers = {{kLayerTreasureWheel, []() -> engine::Node* { return LayerSaleTreasureWheel::create(); }}};
    wheel.products = {{TreasureWheel::kProduct, TreasureWheel::grant}};
    eventkit::declareEvent(wheel);
}

}  // namespace peaks::store
