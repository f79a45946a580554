#pragma once
// Small helpers the card nodes share: children by pool-slot names, texts, timelines and
// one-shot waits. Every helper takes a missing node or timeline as "nothing to do".
#include <functional>
#include <initializer_list>
#include <string>

#include "core/names/Names.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace peaks::cardgame {

namespace cardkit {

// The direct child named by a pool slot's text.
engine::Node* child(engine::Node* node, PoolSlot slot);
// Follows direct children slot by slot: path(root, {a, b}) is root's child a, then its child b.
engine::Node* path(engine::Node* node, std::initializer_list<PoolSlot> slots);
// The direct child named by the pool slot's text followed by a number ("leaf_" + 2).
engine::Node* numbered(engine::Node* node, PoolSlot slot, int number);

// A layout file named by a pool slot, or null when the file is missing or damaged.
engine::Node* loadLayout(PoolSlot slot);
engine::Node* loadLayout(const std::string& file);
// Tag of a layout's own timeline among its node's actions.
inline constexpr int kTimelineTag = 7113;

// The file's timeline, already running on `target` (which keeps it); null without one.
engine::ActionTimeline* runTimeline(engine::Node* target, PoolSlot slot);
engine::ActionTimeline* runTimeline(engine::Node* target, const std::string& file);

// The timeline runTimeline started on the node, or null.
engine::ActionTimeline* timelineOf(engine::Node* node);

// A layout kept from an earlier use (or built once) put under parent at z and `at`, its timeline
// (into *timeline) running on it as runTimeline runs one, standing on frame 0; it is free for the
// next use once taken off its parent. Null when the file is missing or damaged.
engine::Node* lendLayout(engine::Node* parent, PoolSlot slot, int z, const engine::Vec2& at,
                         engine::ActionTimeline** timeline);

void playOnce(engine::ActionTimeline* timeline, int from, int to);
void playLoop(engine::ActionTimeline* timeline, int from, int to);
// Stands on one frame, played as the one-frame range of that frame.
void pose(engine::ActionTimeline* timeline, int frame);

// Sets the string of any kind of text node a layout holds (TrueType or bitmap font).
void setText(engine::Node* textNode, const std::string& text);
void setNumber(engine::Node* textNode, int value);
// The string shown by such a node; empty for anything else.
std::string getText(const engine::Node* textNode);

// The sprite of a layout child, or null when it is missing or not a sprite.
engine::Sprite* asSprite(engine::Node* node);


// Adds `node` to `parent` for `seconds`, then removes it.
void addForAWhile(engine::Node* parent, engine::Node* node, float seconds, int z = 0);

}  // namespace cardkit

}  // namespace peaks::cardgame
