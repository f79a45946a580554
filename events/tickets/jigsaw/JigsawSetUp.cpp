/*
 * Builds one EventDeclaration for the jigsaw and hands it to the event kit. The calendar gets the
 * model's time and reset calls, the home scene its icon and guides, and each pack of the shop a
 * product whose grant credits it.
 */
#include "events/tickets/jigsaw/JigsawSetUp.h"

#include "cardgame/levelstart/LayerPlayLevel.h"
#include "core/GameState.h"
#include "eventkit/EventDeclaration.h"
#include "eventkit/TicketWonPanel.h"
#include "events/tickets/jigsaw/Jigsaw.h"
#include "events/tickets/jigsaw/JigsawShop.h"
#include "events/tickets/jigsaw/JigsawTutorial.h"
#include "events/tickets/jigsaw/JigsawViews.h"
#include "events/tickets/jigsaw/LayerJigsaw.h"
#include "names/PoolNames.h"

namespace peaks::tickets {

namespace {
struct DiceHook {
    bool hooked = false;
};
// Among the won layer's event panels the jigsaw comes seventh.
constexpr int kWonPanelOrder = 6;
}  // namespace

void installJigsaw() {
    eventkit::EventDeclaration jigsaw;
    jigsaw.type = kActivityJigsaw;
    jigsaw.calendar = {Jigsaw::getLeftTime, Jigsaw::reset, Jigsaw::setEndTime, {}};
    jigsaw.layers = {{kLayerJigsaw, []() -> engine::Node* { return LayerJigsaw::create(); }}};
    // The product number is copied into the grant, which is called after this loop is over.
    for (const JigsawPack& pack : jigsawPacks())
        jigsaw.products.push_back({pack.product, [product = pack.product](engine::Node* scene) { grantJigsawPack(product, scene); }});
    jigsaw.icon = {{HomeIcon::Jigsaw, []() -> eventkit::EventIcon* { return JigsawIcon::create(); }}};
    jigsaw.wonPanel = eventkit::ticketWonPanel<LayerJigsawTickets>(kWonPanelOrder, pool::win_panel_jigsaw);
    jigsaw.installGuides = [] {
        // The level-start popup covers the jigsaw screen's die while it shows; once per engine.
        bool& hooked = gameState<DiceHook>().hooked;
        // A second run would add the die callback and the home guide twice, so both pushes sit
        // behind the flag.
        if (hooked) return;
        hooked = true;
        cardgame::LayerPlayLevel::hooks().onClosed.push_back(Jigsaw::show3dDice);
        installJigsawTutorial();
    };
    eventkit::declareEvent(jigsaw);
}

}  // namespace peaks::tickets
