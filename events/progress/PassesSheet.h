#pragma once

namespace peaks::progress {

// The pictures of the passes, quests and races, a sheet of their own: loaded by the first
// screen or icon that shows one.
void loadPassesSheet();

}  // namespace peaks::progress

namespace engine {
class Node;
}

namespace peaks::progress {

// The glow round a reward slot that can be collected: a pulsing light behind the slot, named
// "light", made once and removed when the slot is no longer due.
void setSlotGlow(engine::Node* slot, bool on, bool gold);

// An item icon's amount in the panels' brown: the icons' white count is lost on the cream tiles.
void inkAmount(engine::Node* icon);

}  // namespace peaks::progress
