#pragma once
#include <array>
#include <functional>

namespace peaks::cardgame {

// What this level's quit would lose, shown by the confirm-quit popup in this order.
enum class QuitLoss : int { LevelQuest, MagicPairTickets, Stars, MergeTickets, WishWheelTickets, TreasureExpressTickets, Count };
inline constexpr int kQuitLossCount = static_cast<int>(QuitLoss::Count);

// The level progress that belongs to features other than the card game: the level quest's count
// and the ticket counters of the running events. Each feature fills its entry when it loads
// (start-up registers them after every engine reset); an empty entry loses nothing. The stars
// are the card game's own and are never taken from here.
struct LevelQuitHooks {
    std::array<std::function<int()>, kQuitLossCount> counts;
    // The level quest's suit (0..3), which its row pictures.
    std::function<int()> levelQuestType;
};

// Reset with the engine.
LevelQuitHooks& levelQuitHooks();

// The count of one kind this level would lose; 0 for a kind no feature filled.
int quitLossCount(QuitLoss kind);

}  // namespace peaks::cardgame
