#pragma once
#include "core/ui/PopupScreen.h"

namespace engine::ui {
class Button;
}

namespace peaks::cardgame {

// The plain quit confirmation, for a level with nothing but stars to lose. Quitting a played
// level is a loss; quitting before the first card was played goes home at no cost.
class LayerQuitLevel : public ui::PopupScreen {
public:
    static constexpr const char* kNodeName = "LayerQuitLevel";

    ENGINE_CREATE_FUNC(LayerQuitLevel)
    bool init() override;
    void onQuit();
    // The close button and the second button: the level goes on.
    void onStay();

    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* quitButton = nullptr;
    engine::ui::Button* stayButton = nullptr;
};

}  // namespace peaks::cardgame
