#pragma once
#include "engine/scene/Node.h"

namespace peaks::rungame {

// Two pairs of strips behind the map, the far hills slower than the near trees; each strip
// that leaves on the left comes back on the right.
class LayerRunBackground : public engine::Node {
public:
    static constexpr float kBackSpeed = 50, kFrontSpeed = 390, kWrapAt = -2610, kWrapBy = 5220;
    ENGINE_CREATE_FUNC(LayerRunBackground)
    bool init() override;
    void update(float dt) override;

private:
    engine::Node* strips_[4] = {};
    float x_[4] = {};
};

}  // namespace peaks::rungame
