#pragma once

// The score and stars of the running level. The bar that draws them joins the HUD later; the
// counters are what the table, the won layer and the lost layer share.
class ItemStarProgress {
public:
    static int score;
    static int starsCount;
    static int leftCardsCount;  // stock cards left when the level was won
    static int tableLeft;       // table cards left after the last move

    static void addScore(int n) { score += n; }
    static int getStarsCount() { return starsCount; }
    // Settles the stars from the final score and the level's star scores.
    static void updateStars();
    static void resetForLevel();
};
