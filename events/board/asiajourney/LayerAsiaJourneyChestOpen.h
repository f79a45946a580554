#pragma once
#include "core/ui/PopupScreen.h"

namespace peaks::board {

// A chest cell's popup: it counts toward a chest task, draws one of nine rewards and flies it
// home, or, for the balloon, carries the piece forward on the board.
class LayerAsiaJourneyChestOpen : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerAsiaJourneyChestOpen)
    bool init() override;
    int entry() const { return entry_; }

private:
    void payOut();
    int entry_ = 0;
    engine::Node* slot_ = nullptr;
};

}  // namespace peaks::board
