#include "events/board/BoardSetUp.h"

#include "core/ItemManager.h"
#include "core/events/ActivitiesManager.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/monopoly/Monopoly.h"

namespace peaks::board {

void installBoardEvents() {
    ActivitiesManager::registerEvent(kActivityAsiaJourney,
                                     {AsiaJourney::getLeftTime, AsiaJourney::reset, AsiaJourney::setEndTime, {}});
    ActivitiesManager::registerEvent(kActivityMonopoly, {Monopoly::getLeftTime, Monopoly::reset, Monopoly::setEndTime, {}});
    ItemManager::FeatureHooks& items = ItemManager::state().hooks;
    items.getMonopolyDice = Monopoly::getDiceCount;
    items.addMonopolyDice = Monopoly::addDice;
    items.addAsiaDice = AsiaJourney::addDice;
    items.getSuperDiceLeftTime = AsiaJourney::getSuperDiceLeftTime;
}

}  // namespace peaks::board
