#pragma once
#include <vector>

#include "core/ui/PopupScreen.h"
#include "core/ui/TextWarmUp.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace peaks::cardgame {

// The popup that ends a lost or abandoned level: it books the loss when it is made.
class LayerLose : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerLose)
    // What it shows, for a warm-up ahead of its first opening: its texts in every size of its file.
    static void addScreenTexts(std::vector<ui::ScreenText>& texts);
    bool init() override;
    // Fills the coin labels and plays the lose sound.
    void refreshView() override;
    // What close and quit do: back to the home scene once the popup has closed.
    void quitLevel();
    // What the retry button does: the same level again.
    void retryLevel();

    engine::Node* panel = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* quitButton = nullptr;
    engine::ui::Button* retryButton = nullptr;
    engine::ui::Text* streakCoinsLabel = nullptr;
    engine::ui::Text* levelCoinsLabel = nullptr;
    engine::ui::Text* totalCoinsLabel = nullptr;
};

}  // namespace peaks::cardgame
