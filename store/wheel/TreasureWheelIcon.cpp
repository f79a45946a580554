/*
 * Configures the shared event icon for the wheel; the time left is passed as a function, so it can
 * be asked again as the countdown runs.
 */
#include "store/wheel/TreasureWheelIcon.h"

#include "core/HomeHooks.h"
#include "names/PoolNames.h"
#include "store/wheel/LayerSaleTreasureWheel.h"
#include "store/wheel/TreasureWheel.h"

namespace peaks::store {

TreasureWheelIcon::TreasureWheelIcon()
    : EventIcon({.layout = pool::icon_e_csb, .name = "TreasureWheelIcon", .timeLeft = TreasureWheel::getLeftTime,
                 .layer = kLayerTreasureWheel, .screenTexts = LayerSaleTreasureWheel::addScreenTexts}) {}

}  // namespace peaks::store
