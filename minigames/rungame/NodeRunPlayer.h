#pragma once
#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace engine {
class PhysicsBody;
class Sprite;
}  // namespace engine

namespace peaks::rungame {

class LayerGameRun;

enum RunPlayerState : int {
    kRun = 0, kOnTurtle = 1, kJump = 2, kFall = 3, kGlide = 4, kDead = 5, kOnPendulum = 6, kRiding = 7,
    kFinished = 8, kDive = 9,
};

// The monkey: it keeps its x while the map scrolls under it and only rises and falls, until the
// map stops at the flag and it walks there. Tap jumps, holding glides, a swipe down dives.
class NodeRunPlayer : public engine::Node {
public:
    static constexpr float kJumpSpeed = 990, kFlapSpeed = 700, kMushroomSpeed = 1402, kMushroomDiveSpeed = 1682,
                           kBounceSpeed = 900, kPendulumJumpSpeed = 600, kDiveSpeed = 200, kGlideLimit = -90;
    static constexpr float kPowerSeconds = 10, kRideSeconds = 10, kHoldSeconds = 0.1f;
    static constexpr float kCheckpointGroundSeconds = 0.5f;
    // Below this the monkey has fallen out of the map.
    static constexpr float kLostBelow = -150;

    ENGINE_CREATE_FUNC(NodeRunPlayer)
    bool init() override;
    void bindMapNode(engine::Node* root, LayerGameRun* layer);
    void update(float dt) override;

    void onTouchBegan(const engine::Vec2& at);
    void onTouchMoved(const engine::Vec2& at);
    void onTouchEnded();

    void doJump();
    void goDown();
    // A landing: kind 6 on a box, plank or stump, 8 on a ground or floating platform.
    void doRun(int kind);
    void doMushroomBounce();
    void doBounce();
    void startShield();
    void startMagnet();
    void startRide();
    void onContactTurtle();
    void onContactPendulum(bool grab);
    // True when the hit is absorbed: the revive set-up, or a shield that is used up now.
    bool checkShield();
    // Each true when the hit killed the monkey.
    bool onContactEnemy();
    bool onContactObstacle();
    bool onContactFish();
    void showWaterSplash();

    engine::PhysicsBody* body() const;
    engine::Node* root() const { return root_; }
    engine::Node* magnetField() const { return magnetField_; }
    void setVerticalSpeed(float v);
    float verticalSpeed() const;

    int state = kRun;
    float shieldTime = 0, magnetTime = 0, rideTime = 0;
    bool onPendulum = false;
    float elapsed = 0;
    float touchStartTime = 0;
    bool holding = false;
    engine::Vec2 touchStart, touchDelta;
    float groundTime = 0;
    bool checkpointTaken = false;
    float lastStepTime = 0;

private:
    enum class Pose { Run, Jump, Fall, Glide, Stand, Hit, Ride, Hang, Stride, None };
    void pose(Pose p);
    void die();
    void blink();
    void reachFlag();
    engine::Node* guideOverlay() const;

    engine::Node* root_ = nullptr;
    LayerGameRun* levelLayer_ = nullptr;
    engine::Sprite* monkey_ = nullptr;
    engine::Node* bird_ = nullptr;
    engine::Node* shield_ = nullptr;
    engine::Node* magnetField_ = nullptr;
    float homeX_ = 0;
    Pose pose_ = Pose::None;
};

}  // namespace peaks::rungame
