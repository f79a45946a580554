#pragma once
#include <functional>
#include <vector>

#include "core/ui/TextWarmUp.h"

namespace engine {
class Node;
}

namespace peaks {

// What may stand between a won level's last card and its level-won layer. A feature that opens
// a screen there (the piggy bank's collect popup) installs it: it gets the card table's parent
// and the way to open the won layer, and returns true when it will open that layer itself.
struct LevelWonHooks {
    std::function<bool(engine::Node* parent, std::function<void()> showWinLayer)> beforeWinLayer;
    // The texts of the screen it would open now, warmed while the win cascade plays.
    std::function<void(std::vector<ui::ScreenText>& texts)> beforeWinLayerTexts;
};

// Code, not game state: installed at start-up and kept across engine resets.
LevelWonHooks& levelWonHooks();

}  // namespace peaks
