#pragma once
#include "cardgame/LevelSession.h"
#include "core/ui/Screen.h"

namespace engine::ui {
class LoadingBar;
}

namespace peaks::cardgame {

// The score and star bar of the HUD. The score and the stars reached live in the level session;
// the bar follows the score each frame at a fifth of its length a second and lights a star mark
// as it passes it. Star 3's score is the bar's whole length.
class ItemStarProgress : public ui::Screen {
public:
    static constexpr float kBarLength = 198.0f;    // star 3's mark stands here
    static constexpr float kFillPerSecond = 20.0f;  // percent of the bar
    static constexpr float kThumbFrom = 5.0f;       // the thumb shows once the target passes this percent
    static constexpr const char* kLightName = "NodeGameStarLight";

    ENGINE_CREATE_FUNC(ItemStarProgress)
    bool init() override;
    // The bar bound last.
    static ItemStarProgress* getInstance();
    ~ItemStarProgress() override;

    static void addScore(int n) { LevelSession::get().score += n; }
    static int getStarsCount() { return LevelSession::get().starsCount; }
    // Settles the stars from the final score and the level's star scores.
    static void updateStars();
    // A new try: no score, no star, the bar empty and unlit.
    void resetForLevel();
    void update(float dt) override;

    engine::ui::LoadingBar* bar = nullptr;
    engine::Node* thumb = nullptr;
    engine::Node* marks[3] = {nullptr, nullptr, nullptr};

private:
    // The level's three star scores; false when the level file gives no usable ones.
    static bool starScores(int out[3]);
    void placeMarks();
};

}  // namespace peaks::cardgame
