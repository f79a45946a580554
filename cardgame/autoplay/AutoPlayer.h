#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace peaks::cardgame {

// A headless player for tests and tuning: it plays a level through the real card-game scene,
// tapping cards and buttons with injected touches, and reports how the level ended.
struct AutoPlayResult {
    enum class End { Won, Lost, Stuck };
    int level = 0;
    End end = End::Stuck;
    int tries = 0;      // tries played, the last one included
    int moves = 0;      // taps that changed the piles, in the last try
    int stockLeft = 0;  // stock cards left at the end
    int tableLeft = 0;  // table cards left at the end
    int undos = 0;      // undos, +5 purchases and wild cards of all tries
    int add5s = 0;
    int wilds = 0;
    int boosters = 0;   // pre-level boosters selected on the level-start popup, all tries
    int coinsLeft = 0;  // of the purse the level started on (coins the level paid included)
    float seconds = 0;  // table time of all tries
    std::string reason;  // why a stuck level was given up
};

class AutoPlayer {
public:
    // Plays `level` from its deal, up to maxTries tries. The first try is greedy with no booster:
    // a table match that uncovers the most cards (the first of equals), else a card that acts on a
    // tap, else a stock draw, else it quits through the HUD. Later tries are careful (see
    // AutoTry::careFor): they plan runs through the free cards, try the first plays of the best
    // runs at a fork and take them back with undo, use the wild card and +5, and the last try
    // selects the remove booster on the level-start popup. A lost try is retried through the lost
    // layer's retry button and the level-start popup, so the tries counter of the level rises.
    // The director must have a view; the asset search paths must reach the level files.
    static AutoPlayResult playLevel(int level, int maxTries = kMaxTries);
    // Plays first..last (first and every `every`-th level after it), writes one line per level and
    // the figures of each band, and returns the results; a stuck level is in them as End::Stuck.
    static std::vector<AutoPlayResult> playRange(int first, int last, std::ostream& out, int every = 1);
    static std::string describe(const AutoPlayResult& r);

    static constexpr int kMaxTries = 5;
};

}  // namespace peaks::cardgame
