#include "store/express/NodeTreasureExpressTicket.h"

#include <cmath>
#include <string>

#include "core/ActionHelpers.h"
#include "core/GameState.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "store/express/LayerSaleTreasureExpress.h"
#include "store/express/TreasureExpress.h"

namespace peaks::store {

namespace {
struct Counter {
    int count = 0;
    NodeTreasureExpressTicket* node = nullptr;
};
Counter& counter() { return gameState<Counter>(); }
constexpr int kBounceTo = 40;
constexpr float kDesignWidth = 1280, kLongestFlight = 1.5f;
constexpr const char* kFlightTrail = "zero/host_encourage.plist";
}  // namespace

int& NodeTreasureExpressTicket::count() { return counter().count; }

NodeTreasureExpressTicket* NodeTreasureExpressTicket::current() { return counter().node; }

NodeTreasureExpressTicket::~NodeTreasureExpressTicket() {
    if (counter().node == this) counter().node = nullptr;
}

float NodeTreasureExpressTicket::flightSeconds(float dx) { return std::fabs(dx) / kDesignWidth * kLongestFlight; }

void NodeTreasureExpressTicket::bindIconNode(engine::Node* placeholder, engine::Node* parent) {
    if (placeholder == nullptr || parent == nullptr) return;
    loadExpressPictures();
    place_ = placeholder;
    place_->setVisible(TreasureExpress::isRunning());
    const std::string file = getPoolString(pool::hud_csb);
    if (engine::Node* look = engine::CSLoader::createNode(file)) {
        place_->addChild(look);
        if (auto* timeline = engine::CSLoader::createTimeline(file)) {
            place_->runAction(timeline);
            timeline->gotoFrameAndPause(0);
            timeline_ = timeline;
        }
        text_ = textChild(poolChild(look, pool::node_1094x));
    }
    parent->addChild(this);
    counter().node = this;
    count() = 0;
    refreshView();
}

void NodeTreasureExpressTicket::refreshView() { setLabelText(text_, "x" + std::to_string(count())); }

void NodeTreasureExpressTicket::addTickets(const engine::Vec2& world, int n) {
    count() += n;
    if (place_ == nullptr) return;
    const engine::Vec2 from = place_->convertToNodeSpace(world);
    engine::Node* icon = engine::CSLoader::createNode(getPoolString(pool::ticket_icon_csb));
    if (icon == nullptr) {
        refreshView();
        return;
    }
    icon->setPosition(from);
    place_->addChild(icon, 5);
    const engine::Vec2 to = engine::Vec2::ZERO;
    const engine::BezierConfig path{ItemManager::getCurvePoint(from, to), ItemManager::getCurvePoint(from, to), to};
    // A trail of gold bits follows the ticket and goes with the end of its path.
    if (engine::ParticleSystem* trail = addParticleEffect(place_, kFlightTrail, from, engine::Vec2(0.5f, 0.5f), 1.0f)) {
        trail->setLocalZOrder(4);
        trail->runAction(engine::Sequence::create(engine::BezierTo::create(flightSeconds(from.x), path), engine::RemoveSelf::create()));
    }
    icon->runAction(engine::Sequence::create(
        engine::BezierTo::create(flightSeconds(from.x), path), engine::Hide::create(), engine::CallFunc::create([this] {
            if (timeline_) timeline_->gotoFrameAndPlay(0, kBounceTo, false);
        }),
        engine::DelayTime::create(1.0f / 3.0f), engine::CallFunc::create([this] { refreshView(); }),
        engine::RemoveSelf::create()));
}

}  // namespace peaks::store
