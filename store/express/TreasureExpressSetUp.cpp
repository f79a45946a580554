/*
 * Joins the express to the event system with one declaration of its calendar, icon, tickets, won
 * panel, products and guides. When a purchase is granted, the prizes are credited first, and the
 * screen and the completion layer only show the result.
 */
#include "store/express/TreasureExpressSetUp.h"

#include "core/StringPool.h"
#include "engine/scene/Node.h"
#include "eventkit/EventDeclaration.h"
#include "eventkit/TicketWonPanel.h"
#include "names/PoolNames.h"
#include "store/express/LayerSaleTreasureExpress.h"
#include "store/express/LayerSaleTreasureExpressComplete.h"
#include "store/express/LayerTreasureExpressTickets.h"
#include "store/express/NodeTreasureExpressTicket.h"
#include "store/express/TreasureExpress.h"
#include "store/express/TreasureExpressIcon.h"
#include "store/express/TreasureExpressTutorial.h"

namespace peaks::store {

namespace {
// Among the won layer's event panels the express comes ninth.
constexpr int kWonPanelOrder = 8;
}  // namespace

void grantTreasureExpress(int product, engine::Node* scene) {
    std::vector<TreasureExpress::Prize> prizes = TreasureExpress::grant(product);
    // Tested after the grant, so the prizes are credited even when there is no scene to show them
    // on.
    if (scene == nullptr) return;
    auto* screen = dynamic_cast<LayerSaleTreasureExpress*>(scene->getChildByName(getPoolString(pool::treasure_express_screen)));
    // The grant may already have emptied the stored train, so an open screen gets the set to keep
    // on its seats until the train leaves. This must come before the list is moved into the
    // completion layer.
    if (screen != nullptr) screen->holdTrain(prizes);
    if (auto* done = LayerSaleTreasureExpressComplete::create(std::move(prizes)))
        scene->addChild(done, 0, "LayerSaleTreasureExpressComplete");
}

void installTreasureExpress() {
    eventkit::EventDeclaration express;
    express.type = kActivityTreasureExpress;
    express.calendar = {TreasureExpress::getLeftTime, TreasureExpress::reset, TreasureExpress::setEndTime, {}};
    express.icon = {{HomeIcon::TreasureExpress, []() -> eventkit::EventIcon* { return TreasureExpressIcon::create(); }}};
    express.tickets = {{NodeTreasureExpressTicket::kKind, cardgame::LayerGameUI::kTreasureExpressTickets,
                        []() -> engine::Node* { return NodeTreasureExpressTicket::create(); },
                        cardgame::QuitLoss::TreasureExpressTickets}};
    express.wonPanel = eventkit::ticketWonPanel<LayerTreasureExpressTickets>(kWonPanelOrder, pool::win_panel_treasure_express);
    // Both products share one grant. The number is captured by value because the callback outlives
    // the loop, and it selects which stored request is read.
    for (int product : {TreasureExpress::kProductEven, TreasureExpress::kProductOdd})
        express.products.push_back({product, [product](engine::Node* scene) { grantTreasureExpress(product, scene); }});
    express.installGuides = installTreasureExpressTutorial;
    eventkit::declareEvent(express);
}

}  // namespace peaks::store
