#pragma once

namespace engine {
class Node;
}

namespace peaks::store {

// An item icon with its amount in dark brown, readable on the offers' paper and cards.
engine::Node* paperItemIcon(int kind, int amount, float shiftY);

}  // namespace peaks::store
