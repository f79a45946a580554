/*
 * Describes the express to the general ticket panel: where the stored count is read, how tickets
 * are banked and how many fill the bar. The panel holds no count of its own, as both functions go
 * straight to the TreasureExpress record.
 */
#include "store/express/LayerTreasureExpressTickets.h"

#include <utility>

#include "core/Language.h"
#include "names/PoolNames.h"
#include "store/express/LayerSaleTreasureExpress.h"
#include "store/express/NodeTreasureExpressTicket.h"
#include "store/express/TreasureExpress.h"

namespace peaks::store {

namespace {
constexpr int kTitleRow = 0;
}  // namespace

eventkit::TicketPanelLook LayerTreasureExpressTickets::look() {
    eventkit::TicketPanelLook look;
    look.layout = pool::won_panel_csb;
    look.perFill = TreasureExpress::kSpinCost;
    look.loadPictures = loadExpressPictures;
    look.title = [] { return LangTables::getString(TreasureExpress::kTable, kTitleRow); };
    look.stored = TreasureExpress::getTickets;
    look.bank = TreasureExpress::addTicket;
    // Reading also empties the level counter: with 7 collected, the first call gives 7 and a
    // second gives 0, so the same tickets are not handed over twice.
    look.levelTickets = [](int) { return std::exchange(NodeTreasureExpressTicket::count(), 0); };
    return look;
}

LayerTreasureExpressTickets::LayerTreasureExpressTickets() : LayerEventTickets(look()) {}

std::string LayerTreasureExpressTickets::stepText(float from, float to, int k) {
    return eventkit::TicketBar::stepText(from, to, k, TreasureExpress::kSpinCost);
}

}  // namespace peaks::store
