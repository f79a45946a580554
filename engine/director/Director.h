#pragma once
#include <memory>
#include <vector>

#include "engine/base/Types.h"
#include "engine/director/SceneTeardown.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;

// Owns the frame loop, the scene stack and the view. The loop is driven from outside:
// each step(dt) runs one frame (actions, callbacks, a pending scene change, drawing,
// the store's one commit of the frame, then the autorelease pool, and after a scene change
// the release of textures nothing holds any more), so tests run whole sequences deterministically.
class Director {
public:
    static Director* getInstance();
    static void destroyInstance();

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_; }
    // The design size.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    void setRenderer(std::unique_ptr<Renderer> renderer);
    Renderer* getRenderer() const { return renderer_.get(); }

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const { return running_; }
    const std::vector<Scene*>& getSceneStack() const { return stack_; }

    void step(float dt);
    // Runs frames of the animation interval until `seconds` have passed.
    void advance(float seconds);
    unsigned long long getTotalFrames() const { return frames_; }
    float getDeltaTime() const { return dt_; }
    void setAnimationInterval(double interval) { interval_ = interval; }
    double getAnimationInterval() const { return interval_; }

    // stopAnimation halts the loop (steps do nothing) until startAnimation; the store's
    // waiting writes are committed first, since a stopped program may be killed.
    void stopAnimation();
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // pause keeps drawing but freezes actions and callbacks.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    void end();
    bool isEnded() const { return ended_; }

    // Draws the running scene with the given renderer (used for offscreen captures too).
    void drawScene(Renderer* renderer);

private:
    Director();
    ~Director();
    void setNextScene();

    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<ActionManager> actionManager_;
    // Last, so it goes first: scheduled callbacks may hold the last references to nodes,
    // which unregister from all three as they go.
    std::unique_ptr<Scheduler> scheduler_;
    SceneTeardown teardown_;
    GLView* view_ = nullptr;
    std::vector<Scene*> stack_;
    Scene* running_ = nullptr;
    Scene* next_ = nullptr;
    bool sendCleanupToScene_ = false;
    bool sceneChanged_ = false;
    unsigned long long frames_ = 0;
    float dt_ = 0;
    double interval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool paused_ = false;
    bool ended_ = false;
};

}  // namespace engine
