#pragma once

namespace peaks::merge {

// Seasons of 60 days for players from level 23, with 15 days of pause between them
// ("merge_endtime"); a new season resets every piece of merge data but the banked tickets.
class MergeSeason {
public:
    static constexpr int kSeasonSecs = 5184000;
    static constexpr int kPauseSecs = 1296000;
    static constexpr int kMinLevel = 23;
    static constexpr int kAutoShowGap = 540;
    // Seconds left, or -1 (below level 23, or in the pause).
    static int getLeftTime();
    static void reset();
    static bool shouldAutoShow();
    // The scene opened: "merge_showtime" = now.
    static void markShown();
};

}  // namespace peaks::merge
