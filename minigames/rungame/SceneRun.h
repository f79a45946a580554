#pragma once
#include <map>

#include "engine/physics/PhysicsScene.h"

namespace peaks::rungame {

class LayerGameRun;
class LayerRunUI;

// One monkey-run play: the physics world with the level and the HUD. It polls purchases like
// the home scene, lets fingers drag loose bodies on pins, and opens the revive offer, the
// count-down and the result over a still of itself.
class SceneRun : public engine::PhysicsScene {
public:
    static constexpr float kGravity = -2940;
    static constexpr float kPinForcePerMass = 5000;

    static SceneRun* createScene();
    ENGINE_CREATE_FUNC(SceneRun)
    bool init() override;

    void showRevive();
    void showResult();
    void startCountdown();
    // The pause panel over a still of the run.
    void openPause();

    LayerGameRun* level() const { return level_; }
    LayerRunUI* hud() const { return hud_; }
    size_t dragCount() const { return drags_.size(); }

    bool dragBegan(int id, const engine::Vec2& at);
    void dragMoved(int id, const engine::Vec2& at);
    void dragEnded(int id);

private:
    LayerGameRun* level_ = nullptr;
    LayerRunUI* hud_ = nullptr;
    std::map<int, engine::Node*> drags_;
};

// The scene pushed over a run: its still, greyed, under a pause panel, a count-down or the result.
class SceneRunPause {
public:
    static engine::Scene* createScene(engine::Node* snapshot, engine::Node* layer);
};

}  // namespace peaks::rungame
