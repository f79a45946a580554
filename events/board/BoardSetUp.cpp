#include "events/board/BoardSetUp.h"

#include "core/HomeHooks.h"
#include "core/ItemManager.h"
#include "core/SceneRouter.h"
#include "events/board/BoardTickets.h"
#include "events/board/monopoly/LayerMonopolyIcon.h"
#include "events/board/monopoly/LayerMonopolyTickets.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/monopoly/Monopoly.h"
#include "eventkit/EventDeclaration.h"
#include "names/PoolNames.h"

namespace peaks::board {

namespace {

// Among the won layer's event panels the monopoly comes third.
constexpr int kMonopolyPanelOrder = 2;

template <class Panel>
engine::Node* bankingPanel(int stars) {
    wonStars() = stars;
    return Panel::create();
}

// The journey's board is not built yet, so its run is not booked on the calendar (it would take
// one of the four places with nothing to open); a grant of its dice still lands in its count.
void installAsiaJourneyItems() {
    ItemManager::FeatureHooks& hooks = ItemManager::state().hooks;
    hooks.addAsiaDice = AsiaJourney::addDice;
    // The dice icon shows the super die while that boost runs.
    hooks.getSuperDiceLeftTime = AsiaJourney::getSuperDiceLeftTime;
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
                           LayerMonopolyIcon::openBoard(home);
                       }}};
    monopoly.wonPanel = {{kMonopolyPanelOrder, pool::win_panel_monopoly, bankingPanel<LayerMonopolyTickets>}};
    eventkit::declareEvent(monopoly);
}

}  // namespace

void installBoardEvents() {
    installAsiaJourneyItems();
    declareMonopoly();
}

}  // namespace peaks::board
