#pragma once
#include <vector>

#include "cardgame/layers/LevelQuitHooks.h"
#include "core/ui/PopupScreen.h"
#include "core/ui/TextWarmUp.h"

namespace engine::ui {
class Button;
}

namespace peaks::cardgame {

// The quit confirmation that lists what this level's progress would lose, one row a kind;
// confirming is a loss of the level.
class LayerConfirmQuitLevel : public ui::PopupScreen {
public:
    static constexpr const char* kNodeName = "LayerConfirmQuitLevel";
    static constexpr int kOpenLastFrame = 135, kCloseFrom = 215, kCloseTo = 235;
    static constexpr float kLossMarkSeconds = 0.7666667f;

    // True when a feature's progress of this level is above 0; the stars alone do not count.
    static bool hasProgressToLose();

    ENGINE_CREATE_FUNC(LayerConfirmQuitLevel)

    // What it shows, for a warm-up ahead of its first opening: its texts in every size of its file.

    static void addScreenTexts(std::vector<ui::ScreenText>& texts);
    bool init() override;
    // The close button: the quit is confirmed.
    void onConfirmQuit();
    // The button: back to the level.
    void onStay();

    struct Row {
        QuitLoss kind;
        engine::Node* node;
    };
    std::vector<Row> rows;
    std::vector<engine::Node*> lossMarks;
    engine::Node* rowsContainer = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* stayButton = nullptr;

private:
    void addRows();
    void showLossMarks();
};

}  // namespace peaks::cardgame
