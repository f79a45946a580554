#include "cardgame/table/ReplayedLayouts.h"

#include <algorithm>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"

namespace peaks::cardgame {

engine::Node* ReplayedLayouts::show(engine::Node* parent, const std::string& layout, int lastFrame, int z,
                                    const engine::Vec2& at) {
    if (parent == nullptr) return nullptr;
    // Off its parent means played (or gone with the parent): free to show again.
    auto kept = std::find_if(kept_.begin(), kept_.end(),
                             [&](const Kept& k) { return k.node->getParent() == nullptr && k.layout == layout; });
    if (kept == kept_.end()) {
        engine::Node* node = engine::CSLoader::createNode(layout);
        if (node == nullptr) return nullptr;
        kept_.push_back({layout, node, engine::CSLoader::createTimeline(layout)});
        kept = kept_.end() - 1;
    }
    engine::Node* node = kept->node.get();
    // A removal still waiting from a show cut short (its parent went first) must not end this one.
    node->stopAllActions();
    node->setPosition(at);
    parent->addChild(node, z);
    if (engine::ActionTimeline* timeline = kept->timeline.get()) {
        node->runAction(timeline);
        timeline->gotoFrameAndPlay(0, lastFrame, false);
    }
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(lastFrame) / 60.0f),
        engine::CallFunc::create([node] { node->removeFromParentAndCleanup(false); })));
    return node;
}

}  // namespace peaks::cardgame
