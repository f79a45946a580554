#pragma once
#include <functional>

namespace engine {
class Node;
}

namespace peaks {

// What may stand between a won level's last card and its level-won layer. A feature that opens
// a screen there (the piggy bank's collect popup) installs it: it gets the card table's parent
// and the way to open the won layer, and returns true when it will open that layer itself.
struct LevelWonHooks {
    std::function<bool(engine::Node* parent, std::function<void()> showWinLayer)> beforeWinLayer;
};

// Code, not game state: installed at start-up and kept across engine resets.
LevelWonHooks& levelWonHooks();

}  // namespace peaks
