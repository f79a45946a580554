/*
 * Runs the game one frame at a time and changes scenes at a fixed point of the frame. pushScene,
 * replaceScene and popScene change the stack and set next_; step() makes the switch through
 * setNextScene(), after actions and callbacks and before drawing. The stack holds one reference to
 * each scene in it and running_ holds another, while next_ borrows the stack's. A transition is an
 * ordinary entry in this flow, except that it takes over the exit and enter calls of the scenes on
 * either side of it.
 */
#include "engine/director/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/Engine.h"
#include "engine/base/Ref.h"
#include "engine/director/GLView.h"
#include "engine/director/Transition.h"
#include "engine/events/EventDispatcher.h"
#include "engine/model/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/storage/UserDefault.h"

namespace engine {

namespace {
Director* gDirector = nullptr;
}

Director* Director::getInstance() {
    return engineInstance(gDirector, [] { return new Director(); }, &Director::destroyInstance);
}

// gDirector stays set until the delete is done, so nodes that ask for the director while they end
// still find this one.
void Director::destroyInstance() {
    Director* d = gDirector;
    if (!d) return;
    // Scenes and their nodes still refer to the scheduler while they go.
    if (d->running_) {
        d->running_->onExitTransitionDidStart();
        d->running_->onExit();
        d->running_->cleanup();
        d->running_->release();
        d->running_ = nullptr;
    }
    // Cleared without a release, since next_ holds no reference of its own.
    d->next_ = nullptr;
    for (Scene* s : d->stack_) s->release();
    d->stack_.clear();
    if (d->view_) {
        d->view_->release();
        d->view_ = nullptr;
    }
    AutoreleasePool::getInstance().clear();
    d->actionManager_->removeAllActions();
    // Fixed-priority listeners may hold the last references to nodes.
    d->eventDispatcher_->removeAllEventListeners();
    AutoreleasePool::getInstance().clear();
    delete d;
    gDirector = nullptr;
}

Director::Director()
    : eventDispatcher_(std::make_unique<EventDispatcher>()),
      actionManager_(std::make_unique<ActionManager>()),
      scheduler_(std::make_unique<Scheduler>()),
      teardown_(*scheduler_, *actionManager_, *eventDispatcher_) {}

Director::~Director() = default;

void Director::setOpenGLView(GLView* view) {
    if (view == view_) return;
    // The new view is retained before the old one is let go, and a repeated call with the same
    // view has already returned.
    if (view) view->retain();
    if (view_) view_->release();
    view_ = view;
}

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : Size(1280, 720); }
Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : getWinSize(); }
Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2(); }

void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
    // With nothing to draw, pictures are never decoded ahead.
    TextureCache::getInstance()->setPreloading(renderer != nullptr);
    renderer_ = std::move(renderer);
}

void Director::runWithScene(Scene* scene) {
    // Only starts the first scene; once one is running or waiting, the call is ignored.
    if (!scene || running_ || next_) return;
    pushScene(scene);
    startAnimation();
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    // The covered scene stays on the stack to be resumed, so it gets its exit calls but no
    // cleanup.
    sendCleanupToScene_ = false;
    scene->retain();
    stack_.push_back(scene);
    next_ = scene;
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!running_ && !next_) {
        runWithScene(scene);
        return;
    }
    // Asking again for the scene already waiting must stop here, or the block below would clean up
    // the very scene about to be shown.
    if (scene == next_) return;
    if (next_) {
        // A waiting scene can already be running: a transition enters its incoming scene at its
        // start and then passes it to replaceScene. If another scene displaces it before the
        // switch, it needs its exit call here.
        if (next_->isRunning()) next_->onExit();
        next_->cleanup();
        next_ = nullptr;
    }
    sendCleanupToScene_ = true;
    // Retained before the stack's top is released, since both may be the same scene.
    scene->retain();
    if (stack_.empty()) {
        stack_.push_back(scene);
    } else {
        stack_.back()->release();
        stack_.back() = scene;
    }
    next_ = scene;
}

void Director::popScene() {
    if (stack_.empty()) return;
    // Drops only the stack's reference; a popped scene that is running lives on through running_
    // until the switch.
    stack_.back()->release();
    stack_.pop_back();
    if (stack_.empty()) {
        end();
        return;
    }
    sendCleanupToScene_ = true;
    next_ = stack_.back();
}

void Director::end() { ended_ = true; }

void Director::stopAnimation() {
    UserDefault::commitOpenStore();
    animating_ = false;
}

// Going from A through transition T to B takes two calls. In the first, A gets no exit calls,
// because T still draws it and exits it later. In the second, T is torn down, and its onExit()
// finishes both A and B.
void Director::setNextScene() {
    bool runningIsTransition = dynamic_cast<TransitionScene*>(running_) != nullptr;
    bool nextIsTransition = dynamic_cast<TransitionScene*>(next_) != nullptr;
    Scene* old = running_;
    const bool tearDown = !nextIsTransition && old && sendCleanupToScene_;
    if (tearDown) {
        teardown_.leave(old);
    } else if (!nextIsTransition && old) {
        old->onExitTransitionDidStart();
        old->onExit();
    }
    running_ = next_;
    running_->retain();
    next_ = nullptr;
    if (old) old->release();
    // Must follow old->release(): the teardown reads a count above one as someone else holding the
    // node, and the director's own reference would look like that.
    if (tearDown) teardown_.release();
    sceneChanged_ = true;
    // After a transition the new scene was already entered by it, so entering it here would do so
    // twice.
    if (!runningIsTransition) {
        running_->onEnter();
        running_->onEnterTransitionDidFinish();
    }
}

void Director::drawScene(Renderer* renderer) {
    if (!renderer || !running_) return;
    renderer->beginFrame(getWinSize());
    // A moved camera pans and zooms the whole plane.
    const Camera* camera = Camera::findDefaultCamera(running_);
    running_->visit(renderer, camera ? camera->getPlaneTransform() : AffineTransform::IDENTITY);
    renderer->endFrame();
}

void Director::step(float dt) {
    if (!animating_ || ended_) return;
    dt_ = dt;
    if (!paused_) {
        actionManager_->update(dt);
        scheduler_->update(dt);
    }
    // Switching after the updates keeps a scene alive while its own callback asks for its
    // replacement.
    if (next_) setNextScene();
    drawScene(renderer_.get());
    UserDefault::commitOpenStore();
    ++frames_;
    // Emptied after drawing, so objects autoreleased during the updates last through this frame.
    AutoreleasePool::getInstance().clear();
    if (sceneChanged_) {
        // Once the old scene is gone, pictures only it drew are freed while the cache is over its
        // budget, the oldest first; the rest stay for the scenes that come back to them.
        sceneChanged_ = false;
        TextureCache::getInstance()->trimToBudget();
    }
}

void Director::advance(float seconds) {
    // Rounds to the nearest whole frame, so a quotient just under 6 still gives 6: at 1/60, 0.1
    // seconds runs 6 frames and 0.008 seconds runs none.
    auto n = static_cast<long long>(seconds / interval_ + 0.5);
    for (long long i = 0; i < n && !ended_; ++i) step(static_cast<float>(interval_));
}

}  // namespace engine
