#include "store/magical/MagicalSaleIcon.h"

#include "core/HomeHooks.h"
#include "names/PoolNames.h"
#include "store/magical/MagicalSale.h"

namespace peaks::store {

namespace {
constexpr int kShineLoopTo = 180;
}

MagicalSaleIcon::MagicalSaleIcon()
    : EventIcon({.layout = pool::icon_c_csb, .name = "MagicalSaleIcon", .timeLeft = MagicalSale::getLeftTime,
                 .loopTo = kShineLoopTo, .layer = kLayerMagicalSale}) {}

}  // namespace peaks::store
