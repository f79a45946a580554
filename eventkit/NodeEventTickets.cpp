/*
 * Keeps the tickets taken in the current try by kind, and shows them on a HUD counter that tickets
 * fly to. Counts and the registered counter nodes live in the game state, so a count can be kept
 * without a node. collect sends tickets to the registered counter, or adds them to the count
 * directly when there is none. bindIconNode registers the node and starts its count at zero; the
 * destructor takes the registration back.
 */
#include "eventkit/NodeEventTickets.h"

#include <array>
#include <cmath>
#include <string>

#include "cardgame/cards/attachments/TicketsAttachment.h"
#include "core/ActionHelpers.h"
#include "core/GameState.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/StringPool.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace peaks::eventkit {

namespace {
constexpr int kKinds = cardgame::TicketsAttachment::kKinds;
struct Counters {
    std::array<int, kKinds> counts{};
    std::array<NodeEventTickets*, kKinds> nodes{};
    int outside = 0;  // what a kind outside the card's counts reads and writes
};
Counters& counters() { return gameState<Counters>(); }
bool validKind(int kind) { return kind >= 0 && kind < kKinds; }
constexpr int kBounceTo = 40;
constexpr float kDesignWidth = 1280, kLongestFlight = 1.5f;
constexpr const char* kFlightTrail = "zero/host_encourage.plist";
}  // namespace

int& NodeEventTickets::count(int kind) {
    Counters& c = counters();
    // The spare slot is zeroed on each access, so an unknown kind reads 0 and what is written to
    // it is gone at the next call.
    if (!validKind(kind)) return c.outside = 0;
    return c.counts[static_cast<size_t>(kind)];
}

NodeEventTickets* NodeEventTickets::current(int kind) {
    return validKind(kind) ? counters().nodes[static_cast<size_t>(kind)] : nullptr;
}

void NodeEventTickets::collect(int kind, const engine::Vec2& world, int n) {
    // flyTickets adds n itself, so exactly one of the two branches counts the tickets.
    if (NodeEventTickets* counter = current(kind)) counter->flyTickets(world, n);
    else count(kind) += n;
}

NodeEventTickets::~NodeEventTickets() {
    // Another counter of the same kind may have registered since, and its entry must stay.
    if (current(look_.kind) == this) counters().nodes[static_cast<size_t>(look_.kind)] = nullptr;
}

// The time depends on the horizontal distance alone: 640 of the 1280 design width takes 0.75 s.
float NodeEventTickets::flightSeconds(float dx) { return std::fabs(dx) / kDesignWidth * kLongestFlight; }

void NodeEventTickets::bindIconNode(engine::Node* placeholder, engine::Node* parent) {
    if (placeholder == nullptr || parent == nullptr || !validKind(look_.kind)) return;
    if (look_.loadPictures) look_.loadPictures();
    place_ = placeholder;
    place_->setVisible(look_.isRunning && look_.isRunning());
    const std::string file = getPoolString(look_.layout);
    if (engine::Node* look = engine::CSLoader::createNode(file)) {
        place_->addChild(look);
        if (auto* timeline = engine::CSLoader::createTimeline(file)) {
            place_->runAction(timeline);
            // The timeline rests on its first frame until a ticket lands and plays the bounce.
            timeline->gotoFrameAndPause(0);
            timeline_ = timeline;
        }
        text_ = textChild(poolChild(look, look_.countNode));
    }
    parent->addChild(this);
    counters().nodes[static_cast<size_t>(look_.kind)] = this;
    // The zeroing comes before refreshView so that the counter starts with "x0".
    count(look_.kind) = 0;
    refreshView();
}

void NodeEventTickets::refreshView() { setLabelText(text_, "x" + std::to_string(count(look_.kind))); }

void NodeEventTickets::flyTickets(const engine::Vec2& world, int n) {
    // The count changes before any picture is made, so a missing node or a removed flight loses no
    // tickets. The label follows at landing and shows the whole count: with flights of 2 and 3
    // under way from zero, the first to land already shows "x5".
    count(look_.kind) += n;
    if (place_ == nullptr) return;
    const engine::Vec2 from = place_->convertToNodeSpace(world);
    engine::Node* icon = engine::CSLoader::createNode(getPoolString(look_.flyingTicket));
    if (icon == nullptr) {
        refreshView();
        return;
    }
    icon->setPosition(from);
    place_->addChild(icon, 5);
    // The path is in the placeholder's own space and ends at its origin, so from.x is also the
    // distance that sets the flight time.
    const engine::Vec2 to = engine::Vec2::ZERO;
    const engine::BezierConfig path{ItemManager::getCurvePoint(from, to), ItemManager::getCurvePoint(from, to), to};
    // A trail of gold bits follows the ticket and goes with the end of its path.
    if (engine::ParticleSystem* trail = addParticleEffect(place_, kFlightTrail, from, engine::Vec2(0.5f, 0.5f), 1.0f)) {
        trail->setLocalZOrder(4);
        trail->runAction(engine::Sequence::create(engine::BezierTo::create(flightSeconds(from.x), path), engine::RemoveSelf::create()));
    }
    // The icon is hidden at landing rather than removed, because the rest of the sequence runs on
    // it. The bounce starts then, and the number changes a third of a second into it.
    icon->runAction(engine::Sequence::create(
        engine::BezierTo::create(flightSeconds(from.x), path), engine::Hide::create(), engine::CallFunc::create([this] {
            if (timeline_) timeline_->gotoFrameAndPlay(0, kBounceTo, false);
        }),
        engine::DelayTime::create(1.0f / 3.0f), engine::CallFunc::create([this] { refreshView(); }),
        engine::RemoveSelf::create()));
}

}  // namespace peaks::eventkit
