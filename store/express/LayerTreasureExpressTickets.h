#pragma once
#include <string>

#include "core/ui/LoadedLayout.h"
#include "engine/scene/Node.h"

namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

namespace peaks::store {

// The won layer's treasure express panel: it banks the level's tickets into the express when it
// is built, then fills its ten-ticket bar from the old count to the new one.
class LayerTreasureExpressTickets : public engine::Node {
public:
    ENGINE_CREATE_FUNC(LayerTreasureExpressTickets)
    bool init() override;

    // The progress text while the bar moves from `from` towards `to` percent, at step k of 20.
    static std::string stepText(float from, float to, int k);

    engine::ui::Text* progressText() const { return progress_; }
    engine::ui::LoadingBar* bar() const { return bar_; }
    engine::Node* spins() const { return spins_; }
    engine::ui::Text* spinsText() const { return spinsText_; }
    engine::Node* marker() const { return marker_; }

    static constexpr float kStartDelay = 47.0f / 60.0f;
    static constexpr float kBarWidth = 222;

private:
    void drawState(int tickets);
    void animate(float from, float to, int tickets, bool passesEnd);

    ui::LoadedLayout layout_;
    engine::ui::Text* progress_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::Node* spins_ = nullptr;
    engine::ui::Text* spinsText_ = nullptr;
    engine::Node* marker_ = nullptr;
};

}  // namespace peaks::store
