#pragma once
#include "core/ui/PopupScreen.h"

namespace engine::ui {
class Text;
}

namespace peaks::rungame {

class ItemBananaCount;

// The result of a finished run: the stage counts as finished, and the bananas taken are paid
// into the wallet once, or times the factor a swinging pointer shows when a video is watched.
class LayerRunWin : public ui::PopupScreen {
public:
    static constexpr int kOpenTo = 45, kCloseFrom = 95, kCloseTo = 115;
    static constexpr float kPayDelay = 1.8f;

    ENGINE_CREATE_FUNC(LayerRunWin)
    bool init() override;
    ~LayerRunWin() override;
    void setMultiplier(int m);
    void payOut();
    void onVideoWatched();
    void claim();
    void watchVideo();

    int multiplier = 1;
    bool paid() const { return paid_; }
    engine::Node* pointer() const { return pointer_; }
    engine::ui::Text* amountText() const { return amount_; }
    engine::ui::Button* videoButton() const { return video_; }
    engine::ui::Button* claimButton() const { return claimAlone_; }
    engine::ui::Button* claimBesideButton() const { return claimBeside_; }

private:
    void stopPointer();
    void confetti();

    engine::Node* pointer_ = nullptr;
    engine::Node* flightStart_ = nullptr;
    engine::ui::Text* amount_ = nullptr;
    engine::ui::Button* claimBeside_ = nullptr;
    engine::ui::Button* claimAlone_ = nullptr;
    engine::ui::Button* video_ = nullptr;
    ItemBananaCount* wallet_ = nullptr;
    bool paid_ = false;
    bool waitingVideo_ = false;
};

}  // namespace peaks::rungame
