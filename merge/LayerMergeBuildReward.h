#pragma once
#include "core/ui/PopupScreen.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace peaks::merge {

// Pays a finished build stage: the coins count up for two seconds, then its button flies them to
// the coin counter and moves the season on to the next stage.
class LayerMergeBuildReward : public ui::PopupScreen {
public:
    static constexpr int kOpenTo = 55, kSteps = 120;
    static constexpr float kStepSeconds = 0.016666668f, kButtonGrow = 0.3f;
    // The coins it shows; set by the build popup to the finished stage's reward.
    static int rewardCoins;
    ENGINE_CREATE_FUNC(LayerMergeBuildReward)
    bool init() override;
    // The figure shown at count-up step n of the reward.
    static int countUpValue(int step, int reward);

    engine::ui::Button* button() const { return button_; }
    engine::ui::Text* coinLabel() const { return coins_; }

private:
    void countUp();
    void collect();

    engine::ui::Button* button_ = nullptr;
    engine::ui::Text* coins_ = nullptr;
};

}  // namespace peaks::merge
