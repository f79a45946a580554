#pragma once
#include "minigames/rungame/RunActor.h"

namespace peaks::rungame {

class NodeRunPlayer;

// One banana, taken by the player or pulled in by the magnet field.
class NodeBanana : public RunActor {
public:
    ENGINE_CREATE_FUNC(NodeBanana)
    void bindMapNode(engine::Node* root, LayerGameRun* level);
    bool taken = false;
};

// Five bananas in a bunch that scatter ahead of the player when touched.
class NodeBananaGroup : public RunActor {
public:
    static constexpr int kBananas = 5;
    ENGINE_CREATE_FUNC(NodeBananaGroup)
    void bindMapNode(engine::Node* root, LayerGameRun* level);
    void onContactPlayer();
    bool opened = false;
};

// A power-up that pops (fade and grow) when taken: the magnet or the shield.
class NodeRunPowerUp : public RunActor {
public:
    void onContactPlayer(NodeRunPlayer* player);
    bool taken = false;

protected:
    void bindPowerUp(engine::Node* root, LayerGameRun* level, PoolSlot name, int tag);
};

class NodeMagnet : public NodeRunPowerUp {
public:
    ENGINE_CREATE_FUNC(NodeMagnet)
    void bindMapNode(engine::Node* root, LayerGameRun* level) { bindPowerUp(root, level, childName(), kTagMagnet); }

private:
    static PoolSlot childName();
};

class NodeShield : public NodeRunPowerUp {
public:
    ENGINE_CREATE_FUNC(NodeShield)
    void bindMapNode(engine::Node* root, LayerGameRun* level) { bindPowerUp(root, level, childName(), kTagShield); }

private:
    static PoolSlot childName();
};

// The bird of the map, which the player rides for a while.
class NodeRide : public RunActor {
public:
    ENGINE_CREATE_FUNC(NodeRide)
    void bindMapNode(engine::Node* root, LayerGameRun* level);
    void onContactPlayer(NodeRunPlayer* player);
    bool taken = false;
};

// A bounce pad: the mushroom (high) and the water column (lower).
class NodeMushroom : public RunActor {
public:
    ENGINE_CREATE_FUNC(NodeMushroom)
    void bindMapNode(engine::Node* root, LayerGameRun* level);
    // The cap squashes and springs back.
    void squash();
};

class NodeWaterColumn : public RunActor {
public:
    ENGINE_CREATE_FUNC(NodeWaterColumn)
    void bindMapNode(engine::Node* root, LayerGameRun* level);
};

}  // namespace peaks::rungame
