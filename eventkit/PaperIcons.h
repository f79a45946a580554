#pragma once

namespace engine {
class Node;
}

namespace peaks::eventkit {

// Item icons with their amount in dark brown, readable on the events' paper and cards: the plain
// icon, and the icon on its turning glow.
engine::Node* paperItemIcon(int kind, int amount, float shiftY);
engine::Node* paperGlowIcon(int kind, int amount, float shiftY);

}  // namespace peaks::eventkit
