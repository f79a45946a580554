#pragma once
#include "core/settings/LayerSetting.h"
#include "core/ui/PopupScreen.h"

namespace peaks::rungame {

class ItemBananaCount;

// The offer after a death: go on from the last checkpoint for coins or bananas, or quit.
class LayerRunRevive : public ui::PopupScreen {
public:
    static constexpr int kCoinPrice = 3000, kBananaPrice = 600, kOpenTo = 60;
    ENGINE_CREATE_FUNC(LayerRunRevive)
    bool init() override;
    ~LayerRunRevive() override;
    void refreshView() override;
    void reviveForCoins();
    void reviveForBananas();
    void quit();
    engine::ui::Button* bananaButton() const { return bananas_; }
    engine::ui::Button* coinButton() const { return coins_; }

private:
    void revive();
    engine::ui::Button* coins_ = nullptr;
    engine::ui::Button* bananas_ = nullptr;
};

// The quit confirmation: leaving ends the run and goes home.
class LayerRunQuitLevel : public ui::PopupScreen {
public:
    static constexpr int kOpenTo = 60;
    ENGINE_CREATE_FUNC(LayerRunQuitLevel)
    bool init() override;
    void leave(bool quit);
    engine::ui::Button* quitButton() const { return quit_; }

private:
    engine::ui::Button* quit_ = nullptr;
};

// The pause panel inside the pushed pause scene: the settings' switches, resume and quit.
class LayerRunSetting : public LayerSetting {
public:
    ENGINE_CREATE_FUNC(LayerRunSetting)
    bool init() override;
    void refreshView() override;
    void resumeRun();
};

}  // namespace peaks::rungame
