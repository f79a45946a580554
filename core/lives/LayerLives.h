#pragma once
#include "core/ui/PopupScreen.h"

namespace engine::ui {
class Text;
}

namespace peaks {

// Lives: the model (three keys of the store, read directly by every screen that needs lives)
// and the popup that shows lives left, the countdown to the next life and unlimited lives.
class LayerLives : public ui::PopupScreen {
public:
    static constexpr int kMaxLives = 5;
    static constexpr int kRefillSeconds = 1800;

    static int getLives();
    // Clamped to 0..5; the drop from 5 to 4 starts the refill timer.
    static void setLives(int n);
    static bool isUnlimitedLives();
    static int getUnlimitedLivesLeftTime();
    static long long getUnlimitedLivesEndTime();
    // Extends running unlimited lives or starts them from now; fills the lives.
    static void addUnlimitedLivesTime(long long seconds);
    // Gives back the lives the elapsed time has earned; the seconds to the next life, or -1.
    static int getLivesRefillLeftTime();
    static void startRefillTimer();
    // The seconds a life takes, shortened by the refill speed-up item.
    static int refillInterval();

    ENGINE_CREATE_FUNC(LayerLives)
    bool init() override;
    void refreshView() override;
    void onTick(float dt);

    engine::ui::Text* countdownLabel = nullptr;
    engine::ui::Text* captionLabel = nullptr;
    engine::ui::Text* statusLabel = nullptr;
    engine::ui::Text* livesLabel = nullptr;
    engine::ui::Text* speedUpBadge = nullptr;
};

}  // namespace peaks
