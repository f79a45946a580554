#pragma once
#include <string>

#include "core/ui/Screen.h"

namespace engine {
class Sprite;
}

namespace peaks::cardgame {

class LayerCardTable;
class LayerGameUI;
class LayerGuide;

// The game layer of a card level: the scene layout, the background, the card table and the HUD above it.
class LayerGame : public ui::Screen {
public:
    ENGINE_CREATE_FUNC(LayerGame)
    bool init() override;

    // The table picture of a level for the background test group `group` ("a_test_bg").
    static std::string backgroundFile(int level, int group);
    // The background's scale on a visible area of this size: 1 up to 1356 x 768, else the larger ratio.
    static float backgroundScale(const engine::Size& visible);

    int currentLevel = 1;
    engine::Sprite* background = nullptr;
    LayerCardTable* table = nullptr;
    LayerGameUI* hud = nullptr;
    LayerGuide* guide = nullptr;
};

}  // namespace peaks::cardgame
