#pragma once
#include "cardgame/LevelSession.h"

namespace peaks::cardgame {

// The score and stars of the running level (kept in the level session). The bar that draws them
// joins the HUD later.
class ItemStarProgress {
public:
    static void addScore(int n) { LevelSession::get().score += n; }
    static int getStarsCount() { return LevelSession::get().starsCount; }
    // Settles the stars from the final score and the level's star scores.
    static void updateStars();
    static void resetForLevel();
};

}  // namespace peaks::cardgame
