#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace peaks::cardgame {

// A headless player for tests and tuning: it plays a level through the real card-game scene,
// tapping cards with injected touches, and reports how the level ended.
struct AutoPlayResult {
    enum class End { Won, Lost, Stuck };
    int level = 0;
    End end = End::Stuck;
    int moves = 0;      // taps that changed the piles
    int stockLeft = 0;  // stock cards left at the end
    int tableLeft = 0;  // table cards left at the end
    float seconds = 0;  // table time the level took
    std::string reason;  // why a stuck level was given up
};

class AutoPlayer {
public:
    // Plays `level` from its deal: a table match that uncovers the most cards first (the first of
    // equals), else a stock draw. With no move and no stock left it quits, which loses a played
    // level. The director must have a view; the asset search paths must reach the level files.
    static AutoPlayResult playLevel(int level);
    // Plays first..last and writes one line per level and the win rate of each help band.
    static std::vector<AutoPlayResult> playRange(int first, int last, std::ostream& out);
    static std::string describe(const AutoPlayResult& r);

    // Frame step of the simulation and the limits after which a level counts as stuck.
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kMaxSettleSeconds = 30.0f;
    static constexpr int kMaxTaps = 600;
};

}  // namespace peaks::cardgame
