/*
 * Describes the express's home icon to the general event icon, mostly as functions, so that time
 * left and badge are read from the current record whenever the base asks.
 */
#include "store/express/TreasureExpressIcon.h"

#include "names/PoolNames.h"
#include "store/express/LayerSaleTreasureExpress.h"
#include "store/express/TreasureExpress.h"

namespace peaks::store {

// The badge divides whole numbers: 27 tickets show 2 spins, 9 show 0.
TreasureExpressIcon::TreasureExpressIcon()
    : EventIcon({.layout = pool::express_icon_csb,
                 .name = "TreasureExpressIcon",
                 .timeLeft = TreasureExpress::getLeftTime,
                 .badgePath = {pool::badge},
                 .badgeCount = [] { return TreasureExpress::getTickets() / TreasureExpress::kSpinCost; },
                 .makeScreen = []() -> engine::Node* { return LayerSaleTreasureExpress::create(); },
                 .screenName = pool::treasure_express_screen,
                 .loadPictures = loadExpressPictures}) {}

}  // namespace peaks::store
