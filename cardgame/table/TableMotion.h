#pragma once
// The motions of cards and table effects. They only move pictures: every step of play that follows
// a motion is timed by the table itself (LayerCardTable::runAfter).
#include <functional>
#include <string>

#include "cardgame/CardData.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
}

namespace peaks::cardgame {

namespace tablemotion {

void moveTo(engine::Node* node, float duration, const engine::Vec2& target);
void moveBy(engine::Node* node, float duration, const engine::Vec2& delta);
// One jump onto target, turning by `turn` degrees on the way.
void jumpTo(engine::Node* node, float duration, const engine::Vec2& target, float height, float turn);
// A played card caught on its way: into the tumbler, then on to target, each leg in 0.25 s.
void throughTo(engine::Node* card, const engine::Vec2& via, const engine::Vec2& target, float turn);
// The refusal wobble of a card that cannot be played.
void shake(engine::Node* node);
// A dealt card: from above the table onto its place, after `wait` seconds.
void dealFlight(engine::Node* card, float wait, const CardData& data);
// Plays a layout's timeline once at (x, y) under parent and removes it after its last frame.
engine::Node* showEffect(engine::Node* parent, const std::string& layout, int lastFrame, int z, float x, float y);
// The key leaving a played card of a multi-desk level; the key's node, or null.
engine::Node* keyFlight(engine::Node* table, const engine::Vec2& from);

}  // namespace tablemotion

}  // namespace peaks::cardgame
