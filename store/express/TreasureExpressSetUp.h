#pragma once

namespace engine {
class Node;
}

namespace peaks::store {

// Gives the game the treasure express: its run on the calendar, the grant of its two products,
// its home icon and guides, its tickets in card levels and its panel on the won layer.
void installTreasureExpress();

// The grant of a bought train (products 32 and 33) on the scene that polls.
void grantTreasureExpress(int product, engine::Node* scene);

}  // namespace peaks::store
