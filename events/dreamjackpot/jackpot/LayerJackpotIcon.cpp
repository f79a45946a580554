/*
 * Shows the jackpot on the home screen through settings handed to the event icon base, and opens
 * the scene on touch.
 */
#include "events/dreamjackpot/jackpot/LayerJackpotIcon.h"

#include "core/Sound.h"
#include "events/dreamjackpot/jackpot/GameJackpot.h"
#include "events/dreamjackpot/jackpot/JackpotPictures.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::jackpot {

LayerJackpotIcon::LayerJackpotIcon()
    : EventIcon({.layout = pool::jackpot_icon_csb,
                 .name = "LayerJackpotIcon",
                 .timeLeft = GameJackpot::getLeftTime,
                 .badgePath = {pool::badge},
                 .badgeCount = GameJackpot::getFreeDrops,
                 .loadPictures = loadJackpotPictures}) {}

void LayerJackpotIcon::onBound() {
    // A conversion changes the free drops the badge counts, so the view is redrawn just then.
    if (GameJackpot::convertTickets()) refreshView();
}

void LayerJackpotIcon::onTouch() {
    // One scene per touch: a second tap during the fade opens nothing more.
    if (opening_) return;
    playEffect(sfx::browser_accessiblequickly_bol_cough);
    // A failed open leaves the flag false, so the next touch tries again.
    opening_ = GameJackpot::openScene();
}

}  // namespace peaks::jackpot
