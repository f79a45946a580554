#include "cardgame/table/ReplayedLayouts.h"

#include "core/GameState.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace peaks::cardgame {

namespace {

// Particles and skeletons start their own updates when built, and a clean-up ends those for
// good: a layout holding one is built for each show instead of kept.
bool runsItself(const engine::Node* node) {
    if (dynamic_cast<const engine::ParticleSystem*>(node) || dynamic_cast<const engine::SkeletonAnimation*>(node))
        return true;
    for (const engine::Node* c : node->getChildren())
        if (runsItself(c)) return true;
    return false;
}

}  // namespace

ReplayedLayouts& ReplayedLayouts::get() { return gameState<ReplayedLayouts>(); }

ReplayedLayouts::ReplayedLayouts() { kept_.reserve(kMaxKept); }

ReplayedLayouts::Kept* ReplayedLayouts::freeOne(std::string_view layout) {
    for (Kept& k : kept_) {
        if (k.layout != layout) continue;
        engine::Node* node = k.node.get();
        // Off its parent means played, taken off or gone with its parent. A timed show whose
        // parent left the running scene goes with that scene.
        const bool left = k.timed && node->getParent() != nullptr && !node->isRunning();
        if (node->getParent() != nullptr && !left) continue;
        node->removeFromParentAndCleanup(true);
        // A removal still waiting from a show cut short (its parent went first) must not end the next.
        node->stopAllActions();
        return &k;
    }
    return nullptr;
}

ReplayedLayouts::Placed ReplayedLayouts::place(engine::Node* parent, std::string_view layout, int z,
                                             const engine::Vec2& at, bool timed) {
    Placed out;
    if (parent == nullptr) return out;
    Kept* kept = freeOne(layout);
    if (kept == nullptr) {
        const std::string file(layout);
        engine::Node* node = engine::CSLoader::createNode(file);
        if (node == nullptr) return out;
        out.node = node;
        out.timeline = engine::CSLoader::createTimeline(file);
        if (kept_.size() < kMaxKept && !runsItself(node)) {
            kept_.push_back({file, node, out.timeline, {node->getScaleX(), node->getScaleY()}, node->getRotation(),
                             node->getOpacity(), node->isVisible()});
            kept = &kept_.back();
        }
    } else {
        out.node = kept->node.get();
        out.timeline = kept->timeline.get();
        out.node->setScale(kept->scale.x, kept->scale.y);
        out.node->setRotation(kept->rotation);
        out.node->setOpacity(kept->opacity);
        out.node->setVisible(kept->visible);
    }
    if (kept != nullptr) kept->timed = timed && parent->isRunning();
    out.node->setPosition(at);
    parent->addChild(out.node, z);
    if (out.timeline != nullptr) out.node->runAction(out.timeline);
    return out;
}

engine::Node* ReplayedLayouts::show(engine::Node* parent, std::string_view layout, int lastFrame, int z,
                                    const engine::Vec2& at) {
    const Placed shown = place(parent, layout, z, at, true);
    if (shown.node == nullptr) return nullptr;
    if (shown.timeline != nullptr) shown.timeline->gotoFrameAndPlay(0, lastFrame, false);
    // Cleaned up on the way off, so a kept node rests with no action left on it.
    shown.node->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(lastFrame) / 60.0f), engine::RemoveSelf::create()));
    return shown.node;
}

engine::Node* ReplayedLayouts::lend(engine::Node* parent, std::string_view layout, int z, const engine::Vec2& at,
                                    engine::ActionTimeline** timeline) {
    const Placed lent = place(parent, layout, z, at, false);
    if (lent.timeline != nullptr) lent.timeline->gotoFrameAndPause(0);
    if (timeline != nullptr) *timeline = lent.timeline;
    return lent.node;
}

}  // namespace peaks::cardgame
