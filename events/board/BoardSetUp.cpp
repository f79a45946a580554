/*
 * Fills one EventDeclaration for each of the two board events and passes it to declareEvent. The
 * declarations hold functions instead of ready objects, so an icon, a layer or a won panel is
 * created only when its function is called. The state itself stays behind the static methods of
 * AsiaJourney and Monopoly. The journey also places its boost timer in ItemManager's hooks,
 * outside its declaration.
 */
#include "events/board/BoardSetUp.h"

#include "core/HomeHooks.h"
#include "core/ItemManager.h"
#include "core/SceneRouter.h"
#include "events/board/BoardTickets.h"
#include "events/board/monopoly/LayerMonopolyIcon.h"
#include "events/board/monopoly/LayerMonopolyTickets.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/asiajourney/AsiaJourneyIcon.h"
#include "events/board/asiajourney/LayerAsiaJourney.h"
#include "events/board/asiajourney/LayerAsiaJourneyShop.h"
#include "events/board/asiajourney/LayerAsiaJourneyTickets.h"
#include "events/board/monopoly/Monopoly.h"
#include "eventkit/EventDeclaration.h"
#include "eventkit/TicketWonPanel.h"
#include "names/PoolNames.h"

namespace peaks::board {

namespace {

// Among the won layer's event panels the monopoly comes third.
constexpr int kMonopolyPanelOrder = 2;

// Among the won layer's event panels the journey comes first.
constexpr int kAsiaJourneyPanelOrder = 0;

void declareAsiaJourney() {
    // The dice icon shows the super die while that boost runs.
    ItemManager::state().hooks.getSuperDiceLeftTime = AsiaJourney::getSuperDiceLeftTime;
    eventkit::EventDeclaration journey;
    journey.type = kActivityAsiaJourney;
    journey.calendar = {AsiaJourney::getLeftTime, AsiaJourney::reset, AsiaJourney::setEndTime, {}};
    // Adder and reader work on the same record slot, so dice granted through this entry are
    // clamped and announced by addDice.
    journey.items.push_back({kItemAsiaDice, AsiaJourney::addDice, AsiaJourney::dice});
    journey.icon = {{HomeIcon::AsiaJourney, []() -> eventkit::EventIcon* { return AsiaJourneyIcon::create(); }}};
    journey.popup = {{HomePopup::AsiaJourney, AsiaJourney::shouldAutoShow, [](engine::Node*) {
                          // The time is stamped before the layer opens: shouldAutoShow then stays
                          // false for the next 1201 seconds, unless a reset clears the stamp.
                          AsiaJourney::setShowTime();
                          showLayer(kLayerAsiaJourney);
                      }}};
    journey.layers.push_back({kLayerAsiaJourney, []() -> engine::Node* { return LayerAsiaJourney::create(); }});
    journey.wonPanel = eventkit::ticketWonPanel<LayerAsiaJourneyTickets>(kAsiaJourneyPanelOrder, pool::win_panel_asia_journey);
    // One product per id, from the first coins pack up to the last dice pack; an id lying between
    // the two groups would be declared too. The lambda copies product, because the loop variable
    // is gone by the time a pack is granted.
    for (int product = LayerAsiaJourneyShop::kFirstCoinsPack;
         product < LayerAsiaJourneyShop::kFirstDicePack + LayerAsiaJourneyShop::kPacks; ++product)
        journey.products.push_back({product, [product](engine::Node* scene) { LayerAsiaJourneyShop::grantPack(product, scene); }});
    eventkit::declareEvent(journey);
}

void declareMonopoly() {
    eventkit::EventDeclaration monopoly;
    monopoly.type = kActivityMonopoly;
    monopoly.calendar = {Monopoly::getLeftTime, Monopoly::reset, Monopoly::setEndTime, {}};
    monopoly.items.push_back({kItemMonopolyDice, Monopoly::addDice, Monopoly::getDiceCount});
    monopoly.icon = {{HomeIcon::Monopoly, []() -> eventkit::EventIcon* { return LayerMonopolyIcon::create(); }}};
    // Not on the visit that starts the game.
    monopoly.popup = {{HomePopup::Monopoly,
                       [] { return SceneRouter::get().entry() != kEnterFromStartUp && Monopoly::shouldAutoShow(); },
                       [](engine::Node* home) {
                           Monopoly::setShowTime();
                           // The monopoly declares no layer of its own here; its board opens
                           // through the icon class, which needs the home node.
                           LayerMonopolyIcon::openBoard(home);
                       }}};
    monopoly.wonPanel = eventkit::ticketWonPanel<LayerMonopolyTickets>(kMonopolyPanelOrder, pool::win_panel_monopoly);
    eventkit::declareEvent(monopoly);
}

}  // namespace

void installBoardEvents() {
    declareAsiaJourney();
    declareMonopoly();
}

}  // namespace peaks::board
