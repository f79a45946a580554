#pragma once
#include "core/ui/PopupScreen.h"

namespace peaks::home {

// Asks the player to rate the game, at a few fixed levels, once a run; the rate button hands
// the request to the host.
class LayerRateUs : public ui::PopupScreen {
public:
    static bool shouldAutoShow();

    ENGINE_CREATE_FUNC(LayerRateUs)
    bool init() override;

    engine::ui::Button* rateButton = nullptr;
    engine::ui::Button* laterButton = nullptr;

private:
    void answer(bool rate);
};

}  // namespace peaks::home
