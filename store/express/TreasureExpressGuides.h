#pragma once
#include <functional>

namespace engine {
class Node;
}

namespace peaks::store {

// The express screen's two one-shot guides (on the spin button once the screen is open, on the
// train after a prize lands), filled by the express's set-up with its tutorial guides;
// each returns whether its guide showed. Empty entries show none.
struct TreasureExpressGuides {
    std::function<bool(engine::Node* spinButton)> onSpinButton;
    std::function<bool(engine::Node* train)> onTrain;
};

// Reset with the engine.
TreasureExpressGuides& treasureExpressGuides();

}  // namespace peaks::store
