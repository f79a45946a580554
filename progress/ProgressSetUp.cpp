#include "progress/ProgressSetUp.h"

#include "cardgame/layers/LevelWonHooks.h"
#include "core/events/ActivitiesManager.h"
#include "progress/monthly/MonthlyQuest.h"
#include "progress/race/CarRace.h"
#include "progress/tournament/Tournament.h"

namespace peaks::progress {

void installProgress() {
    ActivitiesManager::registerEvent(kActivityTournament,
                                     {Tournament::getLeftTime, Tournament::reset, {}, Tournament::isNewRoundDue});
    ActivitiesManager::registerEvent(kActivityCarRace, {CarRace::getLeftTime, CarRace::reset, CarRace::setEndTime, {}});
    cardgame::levelWonHooks().onLevelWon.push_back([](int stars) {
        Tournament::addStars(stars);
        MonthlyQuest::addWonLevel();
        CarRace::addWonLevel();
    });
}

}  // namespace peaks::progress
