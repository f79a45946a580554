#pragma once
#include "minigames/rungame/RunActor.h"

namespace peaks::rungame {

// The surfaces are tiled strips whose placeholder is their top-left corner.
class NodeRunStrip : public RunActor {
public:
    float length() const { return length_; }

protected:
    // Lays `tiles` tiles of `tileWidth` from x 0, the ends of `edge` and the middle of `middle`,
    // and gives the placeholder a box of their length by `height` hanging under the top.
    void lay(int tiles, float tileWidth, float height, const char* edge, const char* middle, RunMasks masks,
             bool capEnd = true);
    float length_ = 0;
};

class NodeGround : public NodeRunStrip {
public:
    static constexpr float kHeight = 115, kTile = 161;
    ENGINE_CREATE_FUNC(NodeGround)
    // variant 0..6 lays 3 + variant tiles; "NodeGroundX" passes its tile count and whether it ends.
    void bindMapNode(engine::Node* root, LayerGameRun* level, int variant, int end, bool counted = false);
};

class NodeSkyGround : public NodeRunStrip {
public:
    static constexpr float kHeight = 43, kTile = 120;
    ENGINE_CREATE_FUNC(NodeSkyGround)
    // variant 1..5 lays variant + 1 tiles; "NodeSkyGroundX" passes its tile count.
    void bindMapNode(engine::Node* root, LayerGameRun* level, int variant, bool counted = false);
};

class NodeSlippy : public NodeRunStrip {
public:
    ENGINE_CREATE_FUNC(NodeSlippy)
    void bindMapNode(engine::Node* root, LayerGameRun* level, int variant);
};

// Planks that fall away under the runner's feet; their bodies stay, so it can still be crossed.
class NodeDropBridge : public RunActor {
public:
    static constexpr float kPlankStep = 48;
    ENGINE_CREATE_FUNC(NodeDropBridge)
    void bindMapNode(engine::Node* root, LayerGameRun* level, int len);
    void dropPlank(engine::Node* plank);
};

// The invisible line ahead of the screen that wakes what it touches.
class NodeTriggerLine : public RunActor {
public:
    ENGINE_CREATE_FUNC(NodeTriggerLine)
    void bindMapNode(engine::Node* root, LayerGameRun* level);
};

// The water under the map: touching it ends the run.
class NodeWaterZone : public RunActor {
public:
    static constexpr float kTile = 161, kDepth = 45;
    ENGINE_CREATE_FUNC(NodeWaterZone)
    void bindMapNode(engine::Node* root, LayerGameRun* level, int len);
};

}  // namespace peaks::rungame
