#pragma once
#include "engine/scene/Node.h"

namespace peaks::rungame {

// Scrolls the stage's map layout to the left and stops it at the finish flag. Its state is
// shared: the player, the background, the HUD and the dispatch read it.
class LayerRunMap : public engine::Node {
public:
    static constexpr float kSpeed = -502.32553f, kSlowSpeed = -167.44185f;
    // The map stops when the flag comes this close to the right edge.
    static constexpr float kStopMargin = 200;
    static constexpr int kMapCount = 13;

    struct State {
        float speed = kSpeed;
        bool canMove = false;
        bool isToPos = false;
        bool isSlowDown = false;
        float screenW = 1280;
        float progress = 0;
    };
    static State& state();

    // The map of the current stage: the stage plus the restarts (at most 5), within the maps built.
    static int level();
    // The stored next-map counter, 1 again after 12.
    static void nextMapLevel();

    static void startMove() { state().canMove = true; }
    static void stop() { state().canMove = false; }
    static void slowDown();
    static void restoreSpeed();

    ENGINE_CREATE_FUNC(LayerRunMap)
    bool init() override;
    void update(float dt) override;

    engine::Node* mapNode() const { return map_; }
    engine::Node* finishNode() const { return finish_; }

private:
    engine::Node* map_ = nullptr;
    engine::Node* finish_ = nullptr;
};

}  // namespace peaks::rungame
