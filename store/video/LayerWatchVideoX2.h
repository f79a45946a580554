#pragma once
#include <string>

#include "core/ui/PopupScreen.h"

namespace engine::ui {
class Text;
}

namespace peaks::store {

// The double-reward video offer of the home queue: from level 60 every 13th ask is due.
class LayerWatchVideoX2 : public ui::PopupScreen {
public:
    static constexpr int kMinLevel = 60;
    static constexpr int kEvery = 13;
    static constexpr int kRewardCoins = 6000;
    // Counts the asks from level 60 on ("watchx2"), so it is asked on every visit.
    static bool shouldAutoShow();
    static std::string nodeName();

    ENGINE_CREATE_FUNC(LayerWatchVideoX2)
    bool init() override;
    engine::ui::Button* watchButton() const { return watchButton_; }
    engine::ui::Button* closeButton() const { return closeButton_; }

private:
    engine::ui::Button* watchButton_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
};

// The watched video's reward: the coins are credited when it opens, its buttons fly them.
class LayerWatchVideoX2Complete : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerWatchVideoX2Complete)
    bool init() override;
    engine::ui::Button* collectButton() const { return collectButton_; }

    // The home scene's reward of a watched double-reward video: the coins, the offer replaced
    // by this popup.
    static void reward(engine::Node* home);

private:
    void collect();
    engine::ui::Button* collectButton_ = nullptr;
    bool replacedOffer_ = false;
};

}  // namespace peaks::store
