#pragma once
#include "core/ui/PopupScreen.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace peaks::board {

// The journey's end: the journey coins and the 100,000 bonus counted up, paid by its button in
// the same step as the new journey starts, so a stop in between never pays twice.
class LayerAsiaJourneyWin : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyWin)
    // Adds the popup once under its name.
    static void open(engine::Node* parent);
    bool init() override;
    engine::ui::Button* button() const { return button_; }
    engine::ui::Text* counter() const { return counter_; }

private:
    void collect();
    engine::ui::Button* button_ = nullptr;
    engine::ui::Text* counter_ = nullptr;
    int ticks_ = 0;
    int total_ = 0;
};

// Asks for the new journey the payout has started; either button shows it from its first cell.
class LayerAsiaJourneyRestart : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyRestart)
    bool init() override;
    engine::ui::Button* okButton() const { return ok_; }

private:
    void restart();
    engine::ui::Button* ok_ = nullptr;
};

}  // namespace peaks::board
