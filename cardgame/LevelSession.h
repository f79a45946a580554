#pragma once

namespace peaks::cardgame {

// What the card table, the HUD and the end layers share about the level being played and the
// levels of this run. Reset with the engine.
struct LevelSession {
    static LevelSession& get();

    // The table refuses taps while set (deal, win cascade, end of level).
    int isForbid = 0;
    // A card was played onto the waste in this level.
    int hasPlayed = 0;
    // Coins the combos paid in this level.
    int streakCoinsCount = 0;
    // Clock time the level was dealt.
    int startTime = 0;

    int score = 0;
    int starsCount = 0;
    int leftCardsCount = 0;  // stock cards left when the level was won
    int tableLeft = 0;       // table cards left after the last move

    // The clock time of the win before this one ("last_win_time" as it was at start-up or at the last win).
    int lastWinTime = 0;
    // Won layers continued in this run; every second one shows an interstitial before level 50.
    int winContinueCount = 0;
};

}  // namespace peaks::cardgame
