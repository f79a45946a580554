/*
 * Builds the jackpot play field as nodes with physics bodies and decides where a dropped ball
 * ends. After one call to build, a drop runs through resetBall, release and then a decision,
 * reached either by contactBegan on a touch or by step on a frame. Both report a bin through
 * decide, where decided_ lets the first result through and ignores later ones; a ball off the
 * board goes to onLost instead. Node positions are in board units while bodies and prize
 * rectangles are in scene units, so the board scale and shiftX_ have to be applied between the
 * two.
 */
#include "events/dreamjackpot/jackpot/JackpotBoard.h"

#include <cmath>
#include <limits>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsWorld.h"
#include "events/dreamjackpot/jackpot/JackpotLayout.h"

namespace peaks::jackpot {

using engine::PhysicsBody;
using engine::PhysicsMaterial;
using engine::PhysicsShape;
using engine::Vec2;
namespace L = layout;

namespace {

constexpr float kBallRadius = 0.45f, kPegRadius = 0.3f;
constexpr float kBallDensity = 6, kBallMass = 250;
constexpr float kStillSpeed = 12;  // scene pixels a second
// Board units, matching the ball node's own position: the slide runs 200 straight down at x 65,
// from a window of x 53 to 78.
constexpr Vec2 kCentreEntry{65, -395}, kCentreExit{65, -595};
constexpr float kCentreLeft = 53, kCentreRight = 78;
constexpr float kSlowSlide = 0.64f, kQuickSlide = 0.3f;

PhysicsMaterial material(float restitution, float density = 0.1f) { return {density, restitution, 0.5f}; }

// Brings layout points to the scale of the bodies. It returns a copy because the layout tables are
// shared and must keep their board units.
std::vector<Vec2> scaled(const std::vector<Vec2>& points, float s) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (const Vec2& p : points) out.push_back(p * s);
    return out;
}

// Adds a centred child at a position relative to its parent. The tag is what contactBegan later
// reads, so nodes that no contact rule has to recognise get INVALID_TAG.
engine::Node* part(engine::Node* parent, const Vec2& at, const engine::Size& size, int tag) {
    engine::Node* n = engine::Node::create();
    n->setContentSize(size);
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(at);
    n->setTag(tag);
    parent->addChild(n);
    return n;
}

}  // namespace

bool JackpotBoard::init() {
    if (!Node::init()) return false;
    setScale(L::kBoardScale);
    return true;
}

// Registers a part that gravity and hits must not move. The ball does not go through here because
// it has to stay dynamic. A null body leaves the node without physics.
void JackpotBoard::addBody(engine::Node* node, PhysicsBody* body) {
    if (body == nullptr) return;
    body->setDynamic(false);
    body->setContactTestBitmask(1);
    world_->addBody(node, body);
}

bool JackpotBoard::build(engine::PhysicsWorld* world, bool wide) {
    // A set world_ marks the board as built, so a second call changes nothing and returns false.
    if (world == nullptr || world_ != nullptr) return false;
    world_ = world;
    // The prize rectangles are fixed scene coordinates and do not follow this node, so binAt and
    // nearestBin add the same shift themselves.
    shiftX_ = wide ? L::kWideShift : 0;
    setPosition({L::kBoardX + shiftX_, L::kBoardY});
    const float s = L::kBoardScale;

    const auto& pegs = L::pegPositions();
    // Peg k gets tag k + 1 and light k: the first peg has tag 1 and lights_[0], the last tag 42
    // and lights_[41]. contactBegan relies on this pairing.
    for (int k = 0; k < L::kPegs; ++k) {
        engine::Node* peg = part(this, pegs[k], L::kPegSize, kTagFirstPeg + k);
        addBody(peg, PhysicsBody::create(PhysicsShape::circle(kPegRadius * L::kPegSize.width * s, material(0.8f))));
        lights_[k] = part(this, pegs[k], L::kPegSize, engine::Node::INVALID_TAG);
        lights_[k]->setVisible(false);
    }

    // The outer node carries the movement and its position is what the centre rule reads; the body
    // sits on a child of the same size, centred in it.
    cup_ = part(this, L::kCupStart, L::kCupSize, engine::Node::INVALID_TAG);
    engine::Node* cupBody = part(cup_, {L::kCupSize.width / 2, L::kCupSize.height / 2}, L::kCupSize, kTagCup);
    addBody(cupBody, PhysicsBody::create(PhysicsShape::edgeChain(scaled(L::cupShape(), s), material(0), 2)));
    // Seeded before the cup moves, so the first direction comparison has a real position to
    // compare with.
    lastCupX_ = cup_->getPositionX();
    cup_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(L::kCupLeg, L::kCupTravel), engine::MoveBy::create(L::kCupLeg, L::kCupTravel * -1))));

    engine::Node* rotor = part(this, L::kRotor, {2 * L::kBladeSize.width, L::kBladeSize.height}, engine::Node::INVALID_TAG);
    // The blades sit at opposite offsets from the rotor's middle, the second turned by 180
    // degrees, so one outline serves both and they turn as a single piece.
    const Vec2 mid{L::kBladeSize.width, L::kBladeSize.height / 2};
    for (int b = 0; b < 2; ++b) {
        engine::Node* blade = part(rotor, b == 0 ? mid + L::kBladeOffset : mid - L::kBladeOffset, L::kBladeSize,
                                   b == 0 ? kTagRotorA : kTagRotorB);
        blade->setRotation(b == 0 ? 0 : 180);
        addBody(blade, PhysicsBody::create(PhysicsShape::edgePolygon(scaled(L::bladeShape(), s), material(0.8f), 2)));
    }
    rotor->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::EaseCubicInOut::create(engine::RotateBy::create(3.5f, 180)),
                                 engine::EaseCubicInOut::create(engine::RotateBy::create(3.5f, -180)))));

    // The body is 90% of the node's size in both directions. The motion is two full turns one way
    // in 4 seconds, then two back.
    engine::Node* spinner = part(this, L::kSpinner, L::kSpinnerSize, kTagSpinner);
    addBody(spinner, PhysicsBody::create(PhysicsShape::edgeBox(
                         {L::kSpinnerSize.width * 0.9f * s, L::kSpinnerSize.height * 0.9f * s}, material(0.8f), 2)));
    spinner->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::EaseSineInOut::create(engine::RotateBy::create(4, 720)),
                                 engine::EaseSineInOut::create(engine::RotateBy::create(4, -720)))));

    // The four fixed parts take tags 46 to 49 in the order hood, ceiling, right wall, left wall.
    // Both side walls use one point list and differ in position and offset.
    engine::Node* hood = part(this, L::kHood, L::kHoodSize, kTagWallFirst);
    hood->setRotation(L::kHoodRotation);
    addBody(hood, PhysicsBody::create(PhysicsShape::edgeChain(scaled(L::hoodShape(), s), material(0.8f), 1)));
    engine::Node* ceiling = part(this, L::kCeiling, L::kCeilingSize, kTagWallFirst + 1);
    addBody(ceiling, PhysicsBody::create(PhysicsShape::box({L::kCeilingSize.width * s, L::kCeilingSize.height * s}, material(0.8f))));
    engine::Node* right = part(this, L::kRightWall, L::kSideWallSize, kTagWallFirst + 2);
    addBody(right, PhysicsBody::create(PhysicsShape::edgeChain(scaled(L::sideWallShape(), s), material(0.8f), 2,
                                                               L::kRightWallOffset * s)));
    engine::Node* left = part(this, L::kLeftWall, L::kSideWallSize, kTagWallLast);
    addBody(left, PhysicsBody::create(PhysicsShape::edgeChain(scaled(L::sideWallShape(), s), material(0.8f), 2,
                                                              L::kLeftWallOffset * s)));

    for (int b = 0; b < 9; ++b) {
        engine::Node* bin = part(this, L::kBins[b], L::kBinSize, kTagBin + b);
        addBody(bin, PhysicsBody::create(
                         PhysicsShape::edgeChain(scaled(L::binShape(b), s), material(0.8f), 2, L::binOffset(b) * s)));
    }

    ball_ = part(this, L::kBallStart, L::kBallSize, kTagBall);
    auto* ballBody = PhysicsBody::create(
        PhysicsShape::circle(kBallRadius * L::kBallSize.width * s, material(1.1f, kBallDensity)));
    ballBody->setMass(kBallMass);
    ballBody->setContactTestBitmask(1);
    world_->addBody(ball_, ballBody);

    listener_ = engine::PhysicsContactListener::create();
    listener_->onContactBegin = [this](const engine::PhysicsContact& c) {
        contactBegan(c);
        return true;
    };
    world_->addContactListener(listener_);
    // Puts the new ball into the waiting state before the first step, with gravity off so that it
    // stays on the launcher.
    resetBall();
    schedule([this](float dt) { step(dt); }, 0, "jackpot_board_rules");
    return true;
}

PhysicsBody* JackpotBoard::ballBody() const { return ball_ ? PhysicsBody::of(ball_) : nullptr; }

Vec2 JackpotBoard::ballScenePosition() const {
    PhysicsBody* b = ballBody();
    return b ? b->getPosition() : Vec2{};
}

// Has to run between drops: a centre slide leaves the collision mask at 0, and a decided ball
// stays where it ended. Without a ball body it does nothing.
void JackpotBoard::resetBall() {
    PhysicsBody* b = ballBody();
    if (b == nullptr) return;
    // An unfinished slide action would otherwise go on moving the ball after it is put back.
    ball_->stopAllActions();
    b->setGravityEnable(false);
    b->setRotationEnable(false);
    b->setVelocity({});
    b->setAngularVelocity(0);
    b->setCollisionBitmask(0xFFFFFFFFu);
    ball_->setVisible(true);
    ball_->setPosition(L::kBallStart);
    falling_ = decided_ = centreTaken_ = false;
    decision_ = Decision::None;
    sinceRelease_ = still_ = 0;
    slide_ = -1;
}

// Starts a drop from wherever the ball is; a call during a fall is ignored. Peg lights go out here
// and not in resetBall, so the last drop's trail stays lit until the next one.
void JackpotBoard::release() {
    PhysicsBody* b = ballBody();
    if (b == nullptr || falling_) return;
    for (engine::Node* light : lights_) light->setVisible(false);
    b->setRotationEnable(true);
    b->setVelocity({});
    b->setAngularVelocity(0);
    b->setGravityEnable(true);
    falling_ = true;
    decided_ = centreTaken_ = false;
    sinceRelease_ = still_ = 0;
}

int JackpotBoard::binAt(const Vec2& p) const {
    for (int b = 0; b < 9; ++b) {
        // The centre is decided by the slide in step, so a touch inside its rectangle must not end
        // the drop early.
        if (b == L::kCentreBin) continue;
        const L::BinRect& r = L::kBinRects[b];
        const float x = r.x + shiftX_;
        // Edges count as inside; on an edge shared by two bins the lower index wins.
        if (p.x >= x && p.x <= x + L::kBinRectWidth && p.y >= r.y && p.y <= r.y + r.h) return b;
    }
    return -1;
}

int JackpotBoard::nearestBin(const Vec2& p) const {
    // Off the board: left of the first bin, right of the last or below the bins.
    const float left = L::kBinRects[0].x + shiftX_ - 2 * L::kBinRectWidth;
    const float right = L::kBinRects[8].x + shiftX_ + 3 * L::kBinRectWidth;
    // Written as a negated "inside" test so that a NaN coordinate, which fails every comparison,
    // also gives -1. The right limit lies two widths beyond the last bin's right edge.
    if (!(p.x >= left && p.x <= right && p.y >= L::kBinRects[L::kCentreBin].y - 2 * L::kBinRectWidth)) return -1;
    // The bin under the ball: a ball held up on the board belongs to the bin it would fall into.
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (int b = 0; b < 9; ++b) {
        const L::BinRect& r = L::kBinRects[b];
        const Vec2 centre{r.x + shiftX_ + L::kBinRectWidth / 2, r.y + r.h / 2};
        // The factor 1000 makes x decide and y merely break near ties: being 1 unit closer
        // sideways outweighs 999 units of height.
        const float d = std::fabs(p.x - centre.x) * 1000 + std::fabs(p.y - centre.y);
        if (d < bestDistance) bestDistance = d, best = b;
    }
    return best;
}

// The flags are set before onBin runs, so the callback can read lastDecision or call resetBall
// without its changes being overwritten afterwards.
void JackpotBoard::decide(int bin, Decision how) {
    if (decided_) return;
    decided_ = true;
    decision_ = how;
    falling_ = false;
    if (PhysicsBody* b = ballBody(); b && slide_ < 0) {
        b->setVelocity({});
        b->setAngularVelocity(0);
        b->setGravityEnable(false);
    }
    if (onBin) onBin(bin);
}

void JackpotBoard::contactBegan(const engine::PhysicsContact& c) {
    if (c.nodeA == nullptr || c.nodeB == nullptr) return;
    const int a = c.nodeA->getTag(), b = c.nodeB->getTag();
    if (a != kTagBall && b != kTagBall) return;
    const int other = a == kTagBall ? b : a;
    if (other >= kTagFirstPeg && other <= kTagLastPeg) lights_[other - kTagFirstPeg]->setVisible(true);
    // Lights and touch sounds also work after the drop is decided; the bin rule below does not.
    if (onTouch && other >= kTagFirstPeg) onTouch(other);
    if (decided_ || !falling_) return;
    // Any part can trigger the test, but it is the ball's position that picks the bin. A ball that
    // touches a bin outside its rectangle goes on falling.
    const int bin = binAt(ballScenePosition());
    if (bin >= 0) decide(bin, Decision::Rectangle);
}

float JackpotBoard::centreSlideTime() const {
    // Slower when the cup is coming towards the centre and near it, so the ball lands in it.
    const float x = cup_->getPositionX();
    // With the cup at 30 and 28 on the frame before, it is approaching from the left and the slide
    // takes 0.64 seconds; coming from 32 it is leaving, and the slide takes 0.3.
    if (x < 65) return x >= lastCupX_ && x > -20 && x < 46 ? kSlowSlide : kQuickSlide;
    return x <= lastCupX_ && x > 64 && x < 130 ? kSlowSlide : kQuickSlide;
}

void JackpotBoard::startCentreSlide() {
    // Stops step from starting the slide again on the next frame, when the ball is still inside
    // the window.
    centreTaken_ = true;
    PhysicsBody* b = ballBody();
    // Gravity and leftover speed would pull the ball off the path that the move action sets.
    b->setGravityEnable(false);
    b->setVelocity({});
    b->setAngularVelocity(0);
    // The slide passes through the centre bin's floor into the cup.
    b->setCollisionBitmask(0);
    slide_ = centreSlideTime();
    ball_->setPosition(kCentreEntry);
    ball_->runAction(engine::MoveTo::create(slide_, kCentreExit));
}

void JackpotBoard::step(float dt) {
    if (falling_ && !decided_) {
        const Vec2 at = ball_->getPosition();
        // Uses the node's board position, unlike the bin tests, which take the body's scene
        // position.
        if (!centreTaken_ && at.x > kCentreLeft && at.x < kCentreRight && at.y <= kCentreEntry.y) startCentreSlide();
        if (centreTaken_) {
            slide_ -= dt;
            if (slide_ <= 0) {
                // Cleared before decide, which stops the ball's body when no slide is running.
                slide_ = -1;
                decide(L::kCentreBin, Decision::Centre);
            }
        } else {
            sinceRelease_ += dt;
            PhysicsBody* b = ballBody();
            // One frame at or above the speed limit restarts the still time, so a brief pause at
            // the top of a bounce does not add up. The total fall time keeps running.
            still_ = b->getVelocity().length() < kStillSpeed ? still_ + dt : 0;
            if (still_ >= kStillLimit || sinceRelease_ >= kFallLimit) {
                const int bin = nearestBin(ballScenePosition());
                if (bin >= 0) {
                    decide(bin, Decision::Watchdog);
                } else {
                    // No bin can be named, so the drop is closed here without onBin, again before
                    // the callback runs.
                    falling_ = false;
                    decided_ = true;
                    decision_ = Decision::Watchdog;
                    if (onLost) onLost();
                }
            }
        }
    }
    // Stored last, so that a slide started earlier in this step still compares the cup with its
    // previous frame.
    const float cupX = cup_ ? cup_->getPositionX() : 0;
    if (cupX != lastCupX_) lastCupX_ = cupX;
}

}  // namespace peaks::jackpot
