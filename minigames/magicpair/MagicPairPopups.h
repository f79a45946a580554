#pragma once
#include "core/ui/PopupScreen.h"

namespace peaks::minigames {

// The stage-won burst over the board: no dim and no button; it goes by itself after 3 s.
class LayerMagicPairWin : public ui::Screen {
public:
    static constexpr int kLastFrame = 180;
    static constexpr float kShowSeconds = 3.0f;
    ENGINE_CREATE_FUNC(LayerMagicPairWin)
    bool init() override;
};

// The quit confirmation: quitting removes the board (the stage's tickets stay spent) and reopens
// the start popup; keeping on closes it.
class LayerMagicPairQuit : public ui::PopupScreen {
public:
    static constexpr int kOpenTo = 20;
    ENGINE_CREATE_FUNC(LayerMagicPairQuit)
    bool init() override;
    engine::ui::Button* quitButton() const { return quit_; }
    engine::ui::Button* keepButton() const { return keep_; }

private:
    void leave(bool quit);
    engine::ui::Button* quit_ = nullptr;
    engine::ui::Button* keep_ = nullptr;
};

}  // namespace peaks::minigames
