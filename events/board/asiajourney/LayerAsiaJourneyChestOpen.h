#pragma once
#include "core/ui/PopupScreen.h"

namespace engine::ui {
class Button;
}

namespace peaks::board {

// A chest cell's popup: it counts toward a chest task, draws one of nine rewards and flies it
// home, or, for the balloon, carries the piece forward on the board (the first one, before the
// journey's guides, waits for the player's tap).
class LayerAsiaJourneyChestOpen : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyChestOpen)
    bool init() override;
    int entry() const { return entry_; }
    engine::ui::Button* button() const { return button_; }
    void onButtonTouch();

private:
    void payOut();
    int entry_ = 0;
    engine::Node* slot_ = nullptr;
    engine::ui::Button* button_ = nullptr;
};

}  // namespace peaks::board
