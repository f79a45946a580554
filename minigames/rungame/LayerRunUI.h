#pragma once
#include "core/ui/Screen.h"

namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

namespace peaks::rungame {

// The run's HUD: how far along the map the monkey is, the bananas taken so far and the pause button.
class LayerRunUI : public ui::Screen {
public:
    static constexpr float kMarkerSpan = 196, kMarkerStart = 12.7f;
    // Bananas taken in the current run.
    static int& bananaCount();

    ENGINE_CREATE_FUNC(LayerRunUI)
    bool init() override;
    void refreshView() override;
    void update(float dt) override;

    engine::ui::Text* countText() const { return count_; }
    engine::ui::Button* pauseButton() const { return pause_; }

private:
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::Node* marker_ = nullptr;
    engine::ui::Text* count_ = nullptr;
    engine::ui::Button* pause_ = nullptr;
    int shown_ = -1;
};

}  // namespace peaks::rungame
