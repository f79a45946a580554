/*
 * Sets up the race's home icon and plays a short effect on it when the home scene is entered after
 * a win. onBound() looks up the sparkle node and decides whether the effect runs, so
 * showAddCarEffect() shows no sparkle before binding.
 */
#include "events/progress/race/CarRaceIcon.h"

#include "core/HomeHooks.h"
#include "core/PoolNodes.h"
#include "core/SceneRouter.h"
#include "core/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"
#include "events/progress/PassesSheet.h"
#include "events/progress/race/CarRace.h"
#include "events/progress/race/LayerCarRace.h"

namespace peaks::progress {

namespace {
// The bounce covers frames 1 to 21, and 21/60 of a second is the time allowed for it. A change to
// the frames needs the same change here.
constexpr float kWait = 0.7f, kAfterBounce = 1.0f / 3.0f, kBounceSeconds = 21.0f / 60.0f;
constexpr int kBounceFrom = 1, kBounceTo = 21;
constexpr float kSparkleSeconds = 0.6f;

// placeOf() counts from 0, so the leader gets badge 1; 0 stands for a player who has not won a
// level yet.
int placeBadge() { return CarRace::count(0) >= 1 ? CarRace::placeOf(0) + 1 : 0; }
}  // namespace

CarRaceIcon::CarRaceIcon()
    : EventIcon({.layout = pool::race_screens_icon_b_csb, .name = "CarRaceIcon", .timeLeft = CarRace::getLeftTime,
                 .badgePath = {pool::node_3068x}, .badgeCount = placeBadge, .layer = kLayerCarRace,
                 .loadPictures = loadPassesSheet, .screenTexts = LayerCarRace::addScreenTexts}) {}

void CarRaceIcon::onBound() {
    effect_ = poolChild(button_, pool::node_3067x);
    if (effect_) effect_->setVisible(false);
    if (SceneRouter::get().entry() == kEnterAfterWin && CarRace::isRunning() && CarRace::canAddLevel()) showAddCarEffect();
}

void CarRaceIcon::showAddCarEffect() {
    // The bounce starts after 0.7 s, and the sound and sparkle follow about 0.68 s later.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kWait), engine::CallFunc::create([this] {
            if (timeline_) timeline_->gotoFrameAndPlay(kBounceFrom, kBounceTo, false);
        }),
        engine::DelayTime::create(kBounceSeconds + kAfterBounce), engine::CallFunc::create([this] {
            playEffect(sfx::browser_accessiblequickly_int_efficient);
            if (effect_ == nullptr) return;
            effect_->stopAllActions();
            effect_->setVisible(true);
            // An earlier run leaves the node enlarged, faded out and hidden, so scale, opacity and
            // visibility are all set again.
            effect_->setScale(0.2f);
            effect_->setOpacity(255);
            effect_->runAction(engine::Sequence::create(
                engine::Spawn::create(engine::ScaleTo::create(kSparkleSeconds, 1.2f), engine::FadeOut::create(kSparkleSeconds)),
                engine::Hide::create()));
        })));
}

}  // namespace peaks::progress
