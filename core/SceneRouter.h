#pragma once
#include <functional>

namespace engine {
class Scene;
}

namespace peaks {

// How the home scene was entered.
enum EnterLevelFromType : int {
    kEnterFromStartUp = 0,
    kEnterAfterWin = 1,
    kEnterAfterLeavingLevel = 2,
    kEnterFromOtherScene = 3,
};

// The one way between the main scenes. Start-up registers how each scene is made, so the card
// game and the home scene never include each other; every change fades in 0.6 s.
class SceneRouter {
public:
    static SceneRouter& get();

    static constexpr float kFadeSeconds = 0.6f;

    std::function<engine::Scene*()> makeHome;
    std::function<engine::Scene*()> makeLevel;

    // Where the next home scene says it came from; set by whoever leaves a level.
    void setEntry(EnterLevelFromType from) { entry_ = from; }
    EnterLevelFromType entry() const { return entry_; }

    // Replace the running scene with a fade; false (and nothing changes) when no scene could be made.
    bool goHome(EnterLevelFromType from);
    bool goToLevel();
    // A scene of a feature's own (the jackpot's), with the same fade; false when it is nullptr.
    bool goToScene(engine::Scene* scene);
    // The first scene of a run, without a fade.
    bool startHome(EnterLevelFromType from);
    bool startLevel();

private:
    bool replaceWith(engine::Scene* scene);
    EnterLevelFromType entry_ = kEnterFromStartUp;
};

}  // namespace peaks
