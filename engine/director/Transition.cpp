/*
 * Plays a scene between two others, holding a reference to both until it is destroyed. onEnter()
 * enters the incoming scene and schedules the progress callback; at the end finish() hands that
 * scene to the director, whose switch calls onExit() to complete both sides.
 */
#include "engine/director/Transition.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

bool TransitionScene::initWithDuration(float t, Scene* scene) {
    if (!scene || !Scene::init()) return false;
    duration_ = t;
    inScene_ = scene;
    inScene_->retain();
    // The outgoing scene is the one running at creation, and may be null.
    outScene_ = Director::getInstance()->getRunningScene();
    if (outScene_) outScene_->retain();
    return true;
}

TransitionScene::~TransitionScene() {
    if (inScene_) inScene_->release();
    if (outScene_) outScene_->release();
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (outScene_) outScene_->onExitTransitionDidStart();
    inScene_->onEnter();
    elapsed_ = 0;
    schedule(
        [this](float dt) {
            elapsed_ += dt;
            onProgress(static_cast<float>(std::min(1.0, duration_ > 0 ? elapsed_ / duration_ : 1.0)));
            // The small slack absorbs rounding in the summed frame times, which could otherwise
            // cost an extra frame.
            if (elapsed_ + 1e-5 >= duration_) {
                unschedule("transition");
                finish();
            }
        },
        0.0f, "transition");
}

// Only queues the change, so the transition outlives the callback it is called from.
void TransitionScene::finish() { Director::getInstance()->replaceScene(inScene_); }

void TransitionScene::onExit() {
    Scene::onExit();
    if (outScene_) {
        // The director skips these calls when a transition takes over, so they are made here.
        outScene_->onExit();
        outScene_->cleanup();
    }
    inScene_->onEnterTransitionDidFinish();
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return createWith<TransitionFade>([&](TransitionFade* t) {
        t->color_ = color;
        return t->initWithDuration(duration, scene);
    });
}

// Rises to 255 at the midpoint and falls again: over 1 second, both 0.25 and 0.75 give 128.
uint8_t TransitionFade::getFadeAlpha() const {
    double half = duration_ / 2;
    double a = elapsed_ < half ? elapsed_ / half : (duration_ - elapsed_) / half;
    return static_cast<uint8_t>(std::clamp(a, 0.0, 1.0) * 255 + 0.5);
}

void TransitionFade::visit(Renderer* renderer, const AffineTransform& parentTransform) {
    bool firstHalf = elapsed_ < duration_ / 2;
    // The scenes swap at the midpoint, when the colour covers them fully.
    Scene* shown = firstHalf ? outScene_ : inScene_;
    if (shown) shown->visit(renderer, parentTransform);
    if (renderer) {
        Size s = Director::getInstance()->getWinSize();
        renderer->drawSolidRect(parentTransform, Rect(0, 0, s.width, s.height),
                                Color4B(color_.r, color_.g, color_.b, getFadeAlpha()), 1e9f);
    }
}

}  // namespace engine
