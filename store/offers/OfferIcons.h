#pragma once

namespace engine {
class Node;
}

namespace peaks::store {

// Item icons with their amount in dark brown, readable on the offers' paper and cards: the plain
// icon, and the icon on its turning glow.
engine::Node* paperItemIcon(int kind, int amount, float shiftY);
engine::Node* paperGlowIcon(int kind, int amount, float shiftY);

}  // namespace peaks::store
