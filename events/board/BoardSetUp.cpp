#include "events/board/BoardSetUp.h"

#include "core/ItemManager.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/monopoly/Monopoly.h"
#include "eventkit/EventDeclaration.h"

namespace peaks::board {

namespace {

void declareAsiaJourney() {
    eventkit::EventDeclaration journey;
    journey.type = kActivityAsiaJourney;
    journey.calendar = {AsiaJourney::getLeftTime, AsiaJourney::reset, AsiaJourney::setEndTime, {}};
    journey.items.push_back({kItemAsiaDice, AsiaJourney::addDice, AsiaJourney::dice});
    if (!eventkit::declareEvent(journey)) return;
    // The dice icon shows the super die while that boost runs.
    ItemManager::state().hooks.getSuperDiceLeftTime = AsiaJourney::getSuperDiceLeftTime;
}

void declareMonopoly() {
    eventkit::EventDeclaration monopoly;
    monopoly.type = kActivityMonopoly;
    monopoly.calendar = {Monopoly::getLeftTime, Monopoly::reset, Monopoly::setEndTime, {}};
    monopoly.items.push_back({kItemMonopolyDice, Monopoly::addDice, Monopoly::getDiceCount});
    eventkit::declareEvent(monopoly);
}

}  // namespace

void installBoardEvents() {
    declareAsiaJourney();
    declareMonopoly();
}

}  // namespace peaks::board
