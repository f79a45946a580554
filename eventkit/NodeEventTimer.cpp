/*
 * Binds a countdown clock to nodes of its owner's layout, sets its hands turning and writes the
 * time left when told to. bindIconNode finds the text and the hands, so refreshView has an effect
 * only after it. The hands turn by their own repeating actions and do not follow the seconds
 * passed in.
 */
#include "eventkit/NodeEventTimer.h"

#include <algorithm>

#include "core/LabelText.h"
#include "core/PoolNodes.h"
#include "core/StringPool.h"
#include "core/TextFormat.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"

namespace peaks::eventkit {

NodeEventTimer::~NodeEventTimer() = default;

bool NodeEventTimer::init() { return Node::init(); }

void NodeEventTimer::bindIconNode(engine::Node* root, engine::Node* owner) {
    if (owner == nullptr) return;
    // Added first: the owner keeps the clock even when its layout lacks the clock's node.
    owner->addChild(this, 0, getPoolString(pool::timer_spot));
    if (root == nullptr) return;
    root_ = root;
    if (auto* timeline = engine::CSLoader::createTimeline(getPoolString(pool::event_countdown_clock_csb))) {
        root_->runAction(timeline);
        // Start and end are both frame 0 without a loop, which holds the clock on its first frame.
        timeline->gotoFrameAndPlay(0, 0, false);
        timeline_ = timeline;
    }
    engine::Node* face = poolChild(root_, pool::face);
    engine::Node* holder = poolChild(face, pool::node_2491x);
    fast_ = poolChild(holder, pool::holder_fast_hand);
    slow_ = poolChild(holder, pool::slow_hand);
    text_ = textChild(face != nullptr ? face : root_);
    // The slow hand makes one turn in 20 s, the fast one two turns in 10 s, four times the speed.
    if (slow_ != nullptr) slow_->runAction(engine::RepeatForever::create(engine::RotateBy::create(kSlowTurn, 360)));
    if (fast_ != nullptr) fast_->runAction(engine::RepeatForever::create(engine::RotateBy::create(kFastTurn, 720)));
}

void NodeEventTimer::refreshView(int seconds) {
    if (text_ != nullptr) setLabelText(text_, formatDaysTime(std::max(seconds, 0)));
}

}  // namespace peaks::eventkit
