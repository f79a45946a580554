#pragma once
#include "minigames/rungame/RunActor.h"

namespace peaks::rungame {

class NodeRunPlayer;

// Swims along with the scroll once the player stands on it, until it reaches a ground.
class NodeTurtle : public RunActor {
public:
    ENGINE_CREATE_FUNC(NodeTurtle)
    void bindMapNode(engine::Node* root, LayerGameRun* level);
    void onContactPlayer(NodeRunPlayer* player);
    void onContactGround();
    NodeRunPlayer* rider = nullptr;
};

// A crate the player lands on or breaks through from the side.
class NodeBox : public RunActor {
public:
    static constexpr float kBreakSeconds = 0.93333f;
    ENGINE_CREATE_FUNC(NodeBox)
    void bindMapNode(engine::Node* root, LayerGameRun* level);
    void onContactPlayer();
    bool broken = false;
};

// A cask that bursts at any touch of the player.
class NodeBarrel : public RunActor {
public:
    static constexpr float kBurstSeconds = 1.5f;
    ENGINE_CREATE_FUNC(NodeBarrel)
    void bindMapNode(engine::Node* root, LayerGameRun* level);
    void onContactPlayer();
    bool burst = false;
};

// A stump to run over; its side stops the runner.
class NodeTreeStump : public RunActor {
public:
    ENGINE_CREATE_FUNC(NodeTreeStump)
    void bindMapNode(engine::Node* root, LayerGameRun* level);
};

// A loose rock lying on the ground; running into it ends the run.
class NodeStaticStone : public RunActor {
public:
    ENGINE_CREATE_FUNC(NodeStaticStone)
    void bindMapNode(engine::Node* root, LayerGameRun* level);
};

// A swinging rope: the player hangs on while it swings and jumps off at the end.
class NodePendulum : public RunActor {
public:
    static constexpr float kSwing = -100, kSwingSeconds = 0.8f;
    ENGINE_CREATE_FUNC(NodePendulum)
    void bindMapNode(engine::Node* root, LayerGameRun* level);
    void onContactPlayer(NodeRunPlayer* player);
    bool used = false;
};

}  // namespace peaks::rungame
