#pragma once
#include <array>
#include <functional>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace engine {
class PhysicsBody;
class PhysicsContactListener;
class PhysicsWorld;
struct PhysicsContact;
}  // namespace engine

namespace peaks::jackpot {

// Node tags of the board's bodies, which the contact rules tell apart.
enum BodyTag : int { kTagBall = 0, kTagFirstPeg = 1, kTagLastPeg = 42, kTagRotorA = 43, kTagRotorB = 44,
                     kTagSpinner = 45, kTagWallFirst = 46, kTagWallLast = 49, kTagCup = 50, kTagBin = 51 };

// The play field of the jackpot: the ball on its launcher, 42 pegs, the sliding cup, the rotor,
// the spinner, the walls and the nine bins, each node carrying its body. It decides where a
// dropped ball ends: a bin by its prize rectangle, the centre by its frame test, and, when the
// ball has lain still outside every rectangle, the nearest bin.
class JackpotBoard : public engine::Node {
public:
    ENGINE_CREATE_FUNC(JackpotBoard)
    bool init() override;

    // Builds the bodies into the world and starts the moving parts. Wide screens shift the
    // board and its rectangles 80 right.
    bool build(engine::PhysicsWorld* world, bool wide);

    // Gravity on for the ball: the drop is under way.
    void release();
    bool isFalling() const { return falling_; }
    // The ball back on its launcher, still.
    void resetBall();

    // Called with the bin (0..8) a drop ends in, once per drop.
    std::function<void(int bin)> onBin;
    // Called for the ball touching a peg (1..42) or any other board part (the sound).
    std::function<void(int tag)> onTouch;
    // A ball that cannot be placed in any bin (it left the board): the drop is to be refunded.
    std::function<void()> onLost;

    // The per-frame rules: the centre test, the cup's direction, the watchdog.
    void step(float dt);
    // The contact rules for one beginning contact.
    void contactBegan(const engine::PhysicsContact& contact);

    engine::Node* ball() const { return ball_; }
    engine::PhysicsBody* ballBody() const;
    engine::Node* cup() const { return cup_; }
    engine::Node* pegLight(int peg) const { return lights_[peg - 1]; }
    // The bin whose prize rectangle holds a scene point (the centre never), or -1.
    int binAt(const engine::Vec2& scenePoint) const;
    // The bin nearest to a scene point, or -1 when the point is off the board.
    int nearestBin(const engine::Vec2& scenePoint) const;
    engine::Vec2 ballScenePosition() const;
    bool decided() const { return decided_; }
    // How the last drop was decided.
    enum class Decision { None, Rectangle, Centre, Watchdog };
    Decision lastDecision() const { return decision_; }

    // Seconds the ball may lie still, and may fall at all, before the watchdog decides.
    static constexpr float kStillLimit = 2, kFallLimit = 15;

private:
    void addBody(engine::Node* node, engine::PhysicsBody* body);
    void decide(int bin, Decision how);
    void startCentreSlide();
    float centreSlideTime() const;

    engine::PhysicsWorld* world_ = nullptr;
    engine::PhysicsContactListener* listener_ = nullptr;
    engine::Node* ball_ = nullptr;
    engine::Node* cup_ = nullptr;
    std::array<engine::Node*, 42> lights_{};
    float shiftX_ = 0;
    float lastCupX_ = 0;
    float sinceRelease_ = 0, still_ = 0, slide_ = -1;
    bool falling_ = false, decided_ = false, centreTaken_ = false;
    Decision decision_ = Decision::None;
};

}  // namespace peaks::jackpot
