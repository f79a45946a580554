#pragma once
#include <functional>
#include <string>

#include "engine/base/Types.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Text;
}

namespace peaks::board {

// What the journey's screens share: its texts, where a node sits on screen, the home scene's
// touches during a throw, and the throw's die, burst and flying points.
std::string journeyRow(int row);
void setJourneyText(engine::ui::Text* label, const std::string& text, int lines = 0);
// Where a node sits on screen; the screen centre for a node not in a tree.
engine::Vec2 screenPoint(engine::Node* node);
void setHomeTouchable(bool touchable);
// The die grows and jumps in place for 0.6 s, then `then` runs (at once without a die).
void throwDie(engine::Node* owner, engine::Node* die, std::function<void()> then);
void rollBurst(engine::Node* at);
// count points fly from start to end on owner, spaced at most 0.2 s apart; arrive(i) as each lands.
void flyPoints(engine::Node* owner, const engine::Vec2& start, const engine::Vec2& end, int count, float height,
               std::function<void(int)> arrive);
// A point landing: the target pulses; the last one flashes.
void pulse(engine::Node* target);
void flash(engine::Node* flash);
// A bubble that pops up, stays and goes again.
void popBubble(engine::Node* bubble, float stay);

}  // namespace peaks::board
