/*
 * Registers the function that opens a monkey run stage: it builds a new run scene and fades to it,
 * or returns false and leaves the current scene in place.
 */
#include "minigames/rungame/RunGameSetUp.h"

#include "core/events/ActivitiesManager.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "minigames/events/MiniGameStages.h"
#include "minigames/rungame/ReviveContent.h"
#include "minigames/rungame/SceneRun.h"

namespace peaks::rungame {

namespace {
constexpr float kFadeSeconds = 0.6f;
}

void installRunGame() {
    minigames::registerStageScene(kActivityMonkeyRun, [](engine::Node*) {
        // Cleared before the scene is created, so a flag left by an earlier run cannot reach it.
        reviveContent().revive = false;
        SceneRun* run = SceneRun::createScene();
        if (run == nullptr) return false;
        auto* fade = engine::TransitionFade::create(kFadeSeconds, run);
        if (fade == nullptr) return false;
        engine::Director::getInstance()->replaceScene(fade);
        return true;
    });
}

}  // namespace peaks::rungame
