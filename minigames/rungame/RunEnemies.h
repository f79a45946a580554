#pragma once
#include "minigames/rungame/RunActor.h"

namespace peaks::rungame {

// A walker of the map: asleep until the trigger line touches it, then pacing `range` pixels
// back and forth. Its picture faces the way it walks.
class NodeRunWalker : public RunActor {
public:
    // Awake, it walks with a waddle.
    void onTrigger();
    void update(float dt) override;
    // Walks the other way; the distance walked is kept, so the range limit may come early.
    void turn();
    virtual void onStomped();

    bool awake = false;
    int dir = 1;
    float travelled = 0;
    int range = 0;

protected:
    void bindWalker(engine::Node* root, LayerGameRun* level, PoolSlot name, int tag, float widthShare,
                    float lift);
    void face();
    float speed_ = 60;
    // +1 when the picture looks right at dir +1.
    int facing_ = 1;
};

class NodeWoman : public NodeRunWalker {
public:
    ENGINE_CREATE_FUNC(NodeWoman)
    void bindMapNode(engine::Node* root, LayerGameRun* level, int len, bool left);
    void onStomped() override;
};

class NodeSnake : public NodeRunWalker {
public:
    static constexpr int kDefaultRange = 300;
    ENGINE_CREATE_FUNC(NodeSnake)
    void bindMapNode(engine::Node* root, LayerGameRun* level, int len, bool left);
};

class NodeDino : public NodeRunWalker {
public:
    ENGINE_CREATE_FUNC(NodeDino)
    void bindMapNode(engine::Node* root, LayerGameRun* level, int len, bool left);
};

// Jumps out of the water in an arc once the trigger line reaches it.
class NodeFish : public RunActor {
public:
    ENGINE_CREATE_FUNC(NodeFish)
    void bindMapNode(engine::Node* root, LayerGameRun* level);
    void onTrigger();
    bool jumped = false;
};

// Drops when triggered and rolls at the player once it lands.
class NodeRollingStone : public RunActor {
public:
    static constexpr float kFallSpeed = -500, kRollSpeed = -500, kLifeSeconds = 5;
    ENGINE_CREATE_FUNC(NodeRollingStone)
    void bindMapNode(engine::Node* root, LayerGameRun* level);
    void onTrigger();
    void onContactGround();
    bool rolling = false;
};

}  // namespace peaks::rungame
