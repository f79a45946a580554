/*
 * Sets up the shared event icon for the journey, with its countdown, wave, badge number, the
 * screen it opens and the pictures and texts loaded for that.
 */
#include "events/board/asiajourney/AsiaJourneyIcon.h"

#include "core/HomeHooks.h"
#include "events/board/BoardPictures.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/asiajourney/LayerAsiaJourney.h"
#include "names/PoolNames.h"

namespace peaks::board {

namespace {
// The icon waves while there is something to roll.
constexpr int kWaveTo = 180;
// Twelve tickets count like a die in hand; 11 tickets and no die leave the icon still and its
// badge at 0.
bool hasDice() { return AsiaJourney::ticket() > 11 || AsiaJourney::dice() >= 1; }
}  // namespace

// The wave is decided once, at construction; the badge count is a function that reads the dice
// again when called.
AsiaJourneyIcon::AsiaJourneyIcon()
    : EventIcon({.layout = pool::asia_journey_home_icon_csb,
                 .name = "AsiaJourneyIcon",
                 .timeLeft = AsiaJourney::getLeftTime,
                 .loopTo = hasDice() ? kWaveTo : 0,
                 .badgePath = {pool::badge},
                 .badgeCount = [] { return hasDice() ? AsiaJourney::usableDice() : 0; },
                 .layer = kLayerAsiaJourney,
                 .loadPictures = loadBoardPictures,
                 .screenTexts = LayerAsiaJourney::addScreenTexts}) {}

}  // namespace peaks::board
