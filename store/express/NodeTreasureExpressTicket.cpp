/*
 * Configures the level's ticket counter entirely through its base class, with the running check
 * and picture loader passed as functions.
 */
#include "store/express/NodeTreasureExpressTicket.h"

#include "names/PoolNames.h"
#include "store/express/LayerSaleTreasureExpress.h"
#include "store/express/TreasureExpress.h"

namespace peaks::store {

NodeTreasureExpressTicket::NodeTreasureExpressTicket()
    : NodeEventTickets({kKind, pool::hud_csb, pool::node_1094x, pool::ticket_icon_csb, TreasureExpress::isRunning,
                        loadExpressPictures}) {}

}  // namespace peaks::store
