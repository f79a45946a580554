/*
 * Builds scenes through the registered factories and hands them to the director, wrapped in a fade
 * or, for a run's first scene, directly. An unset factory or a null scene gives false before the
 * director is touched.
 */
#include "core/SceneRouter.h"

#include "core/GameState.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"

namespace peaks {

SceneRouter& SceneRouter::get() { return gameState<SceneRouter>(); }

bool SceneRouter::replaceWith(engine::Scene* scene) {
    if (scene == nullptr) return false;
    engine::TransitionFade* fade = engine::TransitionFade::create(kFadeSeconds, scene);
    if (fade == nullptr) return false;
    engine::Director::getInstance()->replaceScene(fade);
    return true;
}

bool SceneRouter::goHome(EnterLevelFromType from) {
    // Stored before makeHome() runs, so the home scene can read entry() while it is being built.
    entry_ = from;
    return makeHome && replaceWith(makeHome());
}

bool SceneRouter::goToLevel() { return makeLevel && replaceWith(makeLevel()); }

bool SceneRouter::goToScene(engine::Scene* scene) { return replaceWith(scene); }

bool SceneRouter::startHome(EnterLevelFromType from) {
    entry_ = from;
    engine::Scene* scene = makeHome ? makeHome() : nullptr;
    if (scene == nullptr) return false;
    // Nothing is running yet that replaceScene() could fade from.
    engine::Director::getInstance()->runWithScene(scene);
    return true;
}

bool SceneRouter::startLevel() {
    engine::Scene* scene = makeLevel ? makeLevel() : nullptr;
    if (scene == nullptr) return false;
    engine::Director::getInstance()->runWithScene(scene);
    return true;
}

}  // namespace peaks
