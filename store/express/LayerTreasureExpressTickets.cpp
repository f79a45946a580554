#include "store/express/LayerTreasureExpressTickets.h"

#include "core/LabelText.h"
#include "core/Language.h"
#include "names/PoolNames.h"
#include "store/express/LayerSaleTreasureExpress.h"
#include "store/express/NodeTreasureExpressTicket.h"
#include "store/express/TreasureExpress.h"

namespace peaks::store {

namespace {
constexpr int kTitleRow = 0;

eventkit::TicketPanelLook expressPanel() {
    eventkit::TicketPanelLook look;
    look.layout = pool::won_panel_csb;
    look.perFill = TreasureExpress::kSpinCost;
    look.loadPictures = loadExpressPictures;
    look.title = [](engine::ui::Text* title) { setLabelText(title, LangTables::getString(TreasureExpress::kTable, kTitleRow)); };
    look.stored = TreasureExpress::getTickets;
    look.bank = TreasureExpress::addTicket;
    look.levelCount = [] () -> int& { return NodeTreasureExpressTicket::count(); };
    return look;
}
}  // namespace

LayerTreasureExpressTickets::LayerTreasureExpressTickets() : LayerEventTickets(expressPanel()) {}

std::string LayerTreasureExpressTickets::stepText(float from, float to, int k) {
    return eventkit::TicketBar::stepText(from, to, k, TreasureExpress::kSpinCost);
}

}  // namespace peaks::store
