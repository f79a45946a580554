/*
 * Declares one restart popup and two thin variants of it, one for each mini-game. A variant only
 * passes a Look to the base constructor; init and restart then work from that.
 */
#pragma once
#include "core/ui/PopupScreen.h"
#include "minigames/events/MiniGameEvent.h"

namespace peaks::minigames {

// After stage 8: either button starts the path again from stage 1 and redraws the start popup.
class LayerMiniGameRestart : public ui::PopupScreen {
public:
    struct Look {
        // Borrowed, not owned: the popup never deletes the event.
        MiniGameEvent* event = nullptr;
        int text = 0, buttonText = 0, titleText = 0;
        PoolSlot startPopupName{};
    };
    static constexpr int kOpenTo = 20, kTextLines = 3;
    bool init() override;
    engine::ui::Button* actionButton() const { return button_; }

protected:
    // Protected, so the popup is built through a variant that supplies its Look.
    explicit LayerMiniGameRestart(Look look) : look_(look) {}

private:
    void restart();
    Look look_;
    engine::ui::Button* button_ = nullptr;
};

class LayerMonkeyRunRestart : public LayerMiniGameRestart {
public:
    ENGINE_CREATE_FUNC(LayerMonkeyRunRestart)
    LayerMonkeyRunRestart() : LayerMiniGameRestart({&monkeyRun(), 352, 353, 349, pool::monkey_run_start_popup}) {}
};

// Shares the body and button texts 352 and 353 with the monkey run; the event, title and start
// popup differ.
class LayerMagicPairRestart : public LayerMiniGameRestart {
public:
    ENGINE_CREATE_FUNC(LayerMagicPairRestart)
    LayerMagicPairRestart() : LayerMiniGameRestart({&magicPair(), 352, 353, 499, pool::start_popup}) {}
};

}  // namespace peaks::minigames
