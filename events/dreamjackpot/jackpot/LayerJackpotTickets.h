#pragma once
#include <vector>

#include "cardgame/layers/WonLayerPanel.h"
#include "core/ui/LoadedLayout.h"
#include "core/ui/TextWarmUp.h"

namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

namespace peaks::jackpot {

// The level-won layer's jackpot panel: built ahead with the tickets held, it banks the won level's
// ticket on the layer's entry, fills the newest fifth of the five-ticket bar in 2 s, and turns a
// full bar into a free drop.
class LayerJackpotTickets : public cardgame::WonLayerPanel {
public:
    ENGINE_CREATE_FUNC(LayerJackpotTickets)
    // Its title and counts, for the won layer's warm-up.
    static void addScreenTexts(std::vector<ui::ScreenText>& texts);
    bool init() override;
    void bank(int stars) override;
    void refreshView();
    void onFrame(float dt);

    // After the won layer's panel delay five tickets become a free drop.
    static constexpr float kConvertDelay = 0.7833f + 0.9f;

    float progress() const { return progress_; }
    engine::ui::Text* ticketText() const { return ticketText_; }
    engine::ui::LoadingBar* bar() const { return bar_; }
    engine::Node* badge() const { return badge_; }
    engine::ui::Text* badgeText() const { return badgeText_; }
    engine::Node* marker() const { return marker_; }

private:
    void convert();
    void drawFill(float filled);

    ui::LoadedLayout layout_;
    engine::ui::Text* ticketText_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::ui::Text* badgeText_ = nullptr;
    engine::Node* marker_ = nullptr;
    float progress_ = 0;
    // The tickets before this level's, kept so a conversion does not pull the bar back.
    int before_ = 0;
};

}  // namespace peaks::jackpot
