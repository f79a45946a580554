#pragma once

namespace engine {
class Node;
}
namespace peaks::home {
class SceneHome;
}

namespace peaks::store {

// The express's three one-time guides, in the order "te_guide" counts them (0, 1, 2, then 3):
// its home icon, the screen's spin button, the train after a prize. Each needs the run still
// going and its own step; it stores the next step before it shows, and false changes nothing.
bool tryShowTreasureExpressIconGuide(home::SceneHome* home);
bool tryShowTreasureExpressGuide2(engine::Node* spinButton);
bool tryShowTreasureExpressGuide3(engine::Node* train);

// Puts the icon guide in the home popup queue and the other two on the express screen.
void installTreasureExpressTutorial();

}  // namespace peaks::store
