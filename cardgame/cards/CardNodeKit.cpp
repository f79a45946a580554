/*
 * Helpers for finding, loading, animating and labelling the nodes of a card layout. A timeline
 * started by runTimeline or lent by lendLayout gets the tag kTimelineTag, and timelineOf later
 * finds it on its node by that tag. The loading, timeline and text helpers let a null or empty
 * input fall through to nullptr or to no action, so their calls can be chained without checks in
 * between.
 */
#include "cardgame/cards/CardNodeKit.h"

#include "cardgame/table/ReplayedLayouts.h"
#include "core/ActionHelpers.h"
#include "core/PoolNodes.h"
#include "core/StringPool.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/label/Label.h"
#include "engine/label/LabelBMFont.h"
#include "engine/layout/CSLoader.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Text.h"

namespace peaks::cardgame {

namespace cardkit {

engine::Node* child(engine::Node* node, PoolSlot slot) { return poolChild(node, slot); }

// Each slot is looked up under the node found for the one before it, so order matters; an empty
// list gives back `node` itself.
engine::Node* path(engine::Node* node, std::initializer_list<PoolSlot> slots) {
    for (PoolSlot slot : slots) node = child(node, slot);
    return node;
}

// The number is appended without a separator or padding: 3 looks for the slot's string followed
// directly by "3".
engine::Node* numbered(engine::Node* node, PoolSlot slot, int number) {
    if (!node) return nullptr;
    return node->getChildByName(getPoolString(slot) + std::to_string(number));
}

engine::Node* loadLayout(PoolSlot slot) { return loadLayout(getPoolString(slot)); }

engine::Node* loadLayout(const std::string& file) {
    if (file.empty()) return nullptr;
    return engine::CSLoader::createNode(file);
}

engine::ActionTimeline* runTimeline(engine::Node* target, PoolSlot slot) {
    return runTimeline(target, getPoolString(slot));
}

// The tag must be set for timelineOf to find this action among others running on the target.
engine::ActionTimeline* runTimeline(engine::Node* target, const std::string& file) {
    if (!target || file.empty()) return nullptr;
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(file);
    if (!timeline) return nullptr;
    timeline->setTag(kTimelineTag);
    target->runAction(timeline);
    return timeline;
}

engine::ActionTimeline* timelineOf(engine::Node* node) {
    return node ? dynamic_cast<engine::ActionTimeline*>(node->getActionByTag(kTimelineTag)) : nullptr;
}

// The timeline is taken into a local first, so it is tagged even when the caller passes no
// `timeline`; a caller who does gets nullptr if none was lent.
engine::Node* lendLayout(engine::Node* parent, PoolSlot slot, int z, const engine::Vec2& at,
                         engine::ActionTimeline** timeline) {
    engine::ActionTimeline* lent = nullptr;
    engine::Node* node = ReplayedLayouts::get().lend(parent, getPoolString(slot), z, at, &lent);
    if (lent) lent->setTag(kTimelineTag);
    if (timeline) *timeline = lent;
    return node;
}

void playOnce(engine::ActionTimeline* timeline, int from, int to) {
    if (timeline) timeline->gotoFrameAndPlay(from, to, false);
}

void playLoop(engine::ActionTimeline* timeline, int from, int to) {
    if (timeline) timeline->gotoFrameAndPlay(from, to, true);
}

// Start and end are the same frame and looping is off, so the layout is held still there.
void pose(engine::ActionTimeline* timeline, int frame) {
    if (timeline) timeline->gotoFrameAndPlay(frame, frame, false);
}

void setText(engine::Node* textNode, const std::string& text) {
    if (auto* t = dynamic_cast<engine::ui::Text*>(textNode)) t->setString(text);
    else if (auto* b = dynamic_cast<engine::ui::TextBMFont*>(textNode)) b->setString(text);
    else if (auto* l = dynamic_cast<engine::Label*>(textNode)) l->setString(text);
    else if (auto* f = dynamic_cast<engine::LabelBMFont*>(textNode)) f->setString(text);
}

void setNumber(engine::Node* textNode, int value) { setText(textNode, std::to_string(value)); }

// A null node or one of another type gives the same empty string as a blank label.
std::string getText(const engine::Node* textNode) {
    if (auto* t = dynamic_cast<const engine::ui::Text*>(textNode)) return t->getString();
    if (auto* b = dynamic_cast<const engine::ui::TextBMFont*>(textNode)) return b->getString();
    if (auto* l = dynamic_cast<const engine::Label*>(textNode)) return l->getString();
    if (auto* f = dynamic_cast<const engine::LabelBMFont*>(textNode)) return f->getString();
    return {};
}

engine::Sprite* asSprite(engine::Node* node) { return dynamic_cast<engine::Sprite*>(node); }

// The removal runs as an action on the node itself, so stopping all its actions early would leave
// it on the parent.
void addForAWhile(engine::Node* parent, engine::Node* node, float seconds, int z) {
    if (!parent || !node) return;
    parent->addChild(node, z);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
}

}  // namespace cardkit

}  // namespace peaks::cardgame
