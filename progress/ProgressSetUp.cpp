/*
 * Wires the tournament, the monthly quest and the car race into three registries: the activities
 * manager, the level-won hook and the home hooks. Nothing is shown here; callbacks are stored and
 * act when a registry calls them. A won level reaches all three features through one handler. On
 * the home side a layer entry builds a screen by key, while a popup entry pairs a condition with
 * the action that shows it.
 */
#include "progress/ProgressSetUp.h"

#include "cardgame/layers/LevelWonHooks.h"
#include "core/HomeHooks.h"
#include "core/events/ActivitiesManager.h"
#include "progress/monthly/MonthlyQuest.h"
#include "progress/race/CarRace.h"
#include "progress/race/LayerCarRace.h"
#include "progress/tournament/LayerTournament.h"
#include "progress/tournament/Tournament.h"

namespace peaks::progress {

void installProgress() {
    ActivitiesManager::registerEvent(kActivityTournament,
                                     {Tournament::getLeftTime, Tournament::reset, {}, Tournament::isNewRoundDue});
    ActivitiesManager::registerEvent(kActivityCarRace, {CarRace::getLeftTime, CarRace::reset, CarRace::setEndTime, {}});
    // This handler is appended, not stored under a key, so installProgress must run just once: a
    // second call would count every won level twice.
    cardgame::levelWonHooks().onLevelWon.push_back([](int stars) {
        Tournament::addStars(stars);
        MonthlyQuest::addWonLevel();
        CarRace::addWonLevel();
    });
    HomeHooks& home = homeHooks();
    home.layers[kLayerTournament] = []() -> engine::Node* { return LayerTournament::create(); };
    home.popups[static_cast<int>(HomePopup::Tournament)] = {Tournament::shouldAutoShow, [](engine::Node* scene) {
                                                                if (auto* start = LayerTournamentStart::create())
                                                                    scene->addChild(start);
                                                            }};
    home.layers[kLayerCarRace] = []() -> engine::Node* { return LayerCarRace::create(); };
    home.layers[kLayerCarRaceStart] = []() -> engine::Node* { return LayerCarRaceStart::create(); };
    // The start mark is saved before the layer opens, so canShowStart turns false at once and
    // stays so until CarRace::reset clears the record.
    home.popups[static_cast<int>(HomePopup::CarRaceStart)] = {CarRace::canShowStart, [](engine::Node*) {
                                                                  CarRace::setShowedStart();
                                                                  showLayer(kLayerCarRaceStart);
                                                              }};
    home.popups[static_cast<int>(HomePopup::CarRace)] = {CarRace::shouldAutoShow,
                                                         [](engine::Node*) { showLayer(kLayerCarRace); }};
}

}  // namespace peaks::progress
