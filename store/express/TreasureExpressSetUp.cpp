#include "store/express/TreasureExpressSetUp.h"

#include "cardgame/layers/HudHooks.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/layers/LevelQuitHooks.h"
#include "cardgame/layers/LevelWonHooks.h"
#include "cardgame/table/CardTicketHooks.h"
#include "core/HomeHooks.h"
#include "core/PurchasePoll.h"
#include "core/StringPool.h"
#include "core/events/ActivitiesManager.h"
#include "engine/scene/Node.h"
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
// The express's place among a card's ticket counts.
constexpr size_t kCardTicketKind = 4;

void installLevelTickets() {
    cardgame::CardTicketHooks& tickets = cardgame::cardTicketHooks();
    tickets.isRunning[kCardTicketKind] = TreasureExpress::isRunning;
    tickets.collect[kCardTicketKind] = [](int n, const engine::Vec2& world) {
        if (auto* counter = NodeTreasureExpressTicket::current()) counter->addTickets(world, n);
        else NodeTreasureExpressTicket::count() += n;
    };
    cardgame::hudHooks().onSetUp.push_back([](cardgame::LayerGameUI& hud) {
        engine::Node* place = hud.ticketPlace(cardgame::LayerGameUI::kTreasureExpressTickets);
        if (auto* counter = NodeTreasureExpressTicket::create()) counter->bindIconNode(place, &hud);
    });
    cardgame::hudHooks().onReset.push_back([] {
        NodeTreasureExpressTicket::count() = 0;
        if (auto* counter = NodeTreasureExpressTicket::current()) counter->refreshView();
    });
    cardgame::levelQuitHooks().counts[static_cast<int>(cardgame::QuitLoss::TreasureExpressTickets)] = [] {
        return NodeTreasureExpressTicket::count();
    };
    cardgame::levelWonHooks().panels.push_back({kWonPanelOrder, pool::win_panel_treasure_express, TreasureExpress::isRunning,
                                                [](int) -> engine::Node* { return LayerTreasureExpressTickets::create(); }});
}
}  // namespace

void grantTreasureExpress(int product, engine::Node* scene) {
    std::vector<TreasureExpress::Prize> prizes = TreasureExpress::grant(product);
    if (scene == nullptr) return;
    auto* screen = dynamic_cast<LayerSaleTreasureExpress*>(scene->getChildByName(getPoolString(pool::treasure_express_screen)));
    if (screen != nullptr) screen->holdTrain(prizes);
    if (auto* done = LayerSaleTreasureExpressComplete::create(std::move(prizes)))
        scene->addChild(done, 0, "LayerSaleTreasureExpressComplete");
}

void installTreasureExpress() {
    ActivitiesManager::registerEvent(kActivityTreasureExpress,
                                     {TreasureExpress::getLeftTime, TreasureExpress::reset, TreasureExpress::setEndTime, {}});
    for (int product : {TreasureExpress::kProductEven, TreasureExpress::kProductOdd})
        PurchaseGrants::install(product, [product](engine::Node* scene) { grantTreasureExpress(product, scene); });
    homeHooks().icons[static_cast<int>(HomeIcon::TreasureExpress)] = [](engine::Node* place, engine::Node* scene) {
        if (auto* icon = TreasureExpressIcon::create()) icon->bindIconNode(place, scene);
    };
    installLevelTickets();
    installTreasureExpressTutorial();
}

}  // namespace peaks::store
