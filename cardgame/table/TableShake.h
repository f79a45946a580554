#pragma once
#include "engine/base/Types.h"

namespace peaks::cardgame {

// The table's shake under an erupting volcano or a pulling magnet: every 0.05 s the table heads
// for a new random point around its rest point. Stepped by the table's frame update, so a
// shaking frame allocates nothing.
class TableShake {
public:
    // `spread` pixels wide around `rest`; a shake already running keeps its rest point.
    void start(const engine::Vec2& rest, int spread);
    void stop() { active_ = false; }
    bool isActive() const { return active_; }
    const engine::Vec2& rest() const { return rest_; }
    // The table's place after dt seconds more, starting from `at`.
    engine::Vec2 step(const engine::Vec2& at, float dt);

    static constexpr float kLeg = 0.05f;

private:
    bool active_ = false;
    int spread_ = 0;
    float elapsed_ = 0.0f;
    engine::Vec2 rest_, from_, to_;
};

}  // namespace peaks::cardgame
