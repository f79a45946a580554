#pragma once
#include <vector>

#include "core/GameItem.h"
#include "core/ui/LoadedLayout.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
}

namespace peaks::board {

// A node's position on the screen.
engine::Vec2 worldOf(engine::Node* n);

struct Flight {
    Item item;
    engine::Vec2 from, to;
};
// Grants the rewards at once, then flies them one after another (0.3 s apart) on the board's
// parent, only to show them: a popup left early has already paid.
void grantAndFly(engine::Node* board, const std::vector<Flight>& flights);

// A reward popup's end: its go-out frames after 1.9 s, then the board reloaded and the popup gone.
void closeRewardPopup(engine::Node* popup, const ui::LoadedLayout& layout);

}  // namespace peaks::board
