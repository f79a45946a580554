#pragma once
#include <vector>

#include "core/ui/PopupScreen.h"
#include "core/ui/TextWarmUp.h"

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

    // What it shows, for a warm-up ahead of its first opening: its texts in every size of its file.

    static void addScreenTexts(std::vector<ui::ScreenText>& texts);
    bool init() override;
    void onQuit();
    // The close button and the second button: the level goes on.
    void onStay();

    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* quitButton = nullptr;
    engine::ui::Button* stayButton = nullptr;
};

}  // namespace peaks::cardgame
