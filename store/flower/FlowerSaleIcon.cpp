/*
 * Sets up the sale's home icon purely through the options given to EventIcon, with the countdown
 * read from FlowerSale and the texts from LayerFlowerSale.
 */
#include "store/flower/FlowerSaleIcon.h"

#include "core/HomeHooks.h"
#include "names/PoolNames.h"
#include "store/flower/FlowerSale.h"
#include "store/flower/LayerFlowerSale.h"

namespace peaks::store {

FlowerSaleIcon::FlowerSaleIcon()
    : EventIcon({.layout = pool::icon_f_csb, .name = "FlowerSaleIcon", .timeLeft = FlowerSale::getLeftTime,
                 .layer = kLayerFlowerSale, .screenTexts = LayerFlowerSale::addScreenTexts}) {}

}  // namespace peaks::store
