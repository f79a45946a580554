/*
 * Configures the home scene's tournament icon, whose time, badge and screen texts come from
 * Tournament and LayerTournament.
 */
#include "events/progress/tournament/TournamentIcon.h"

#include "core/HomeHooks.h"
#include "names/PoolNames.h"
#include "events/progress/PassesSheet.h"
#include "events/progress/tournament/LayerTournament.h"
#include "events/progress/tournament/Tournament.h"

namespace peaks::progress {

namespace {
int placeBadge() {
    const int rank = Tournament::getPlayerRank();
    // Ranks are 0-based: rank 0 shows 1 and rank 28 shows 29, while 29 and the starless 30 give 0.
    return rank <= Tournament::kPlayers - 2 ? rank + 1 : 0;
}
}  // namespace

TournamentIcon::TournamentIcon()
    : EventIcon({.layout = pool::tournament_screens_icon_b_csb, .name = "TournamentIcon",
                 .timeLeft = Tournament::getLeftTime, .badgePath = {pool::badge}, .badgeCount = placeBadge,
                 .layer = kLayerTournament, .loadPictures = loadPassesSheet,
                 .screenTexts = LayerTournament::addScreenTexts}) {}

// With no time left the stars are not recomputed.
void TournamentIcon::onBound() {
    if (Tournament::getLeftTime() > 0) Tournament::refreshStars(false);
}

}  // namespace peaks::progress
