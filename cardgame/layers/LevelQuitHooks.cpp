/*
 * Counts what a quit would lose, reading stars from the card game's own counter and the rest from
 * callbacks in shared game state.
 */
#include "cardgame/layers/LevelQuitHooks.h"

#include "cardgame/layers/ItemStarProgress.h"
#include "core/GameState.h"

namespace peaks::cardgame {

LevelQuitHooks& levelQuitHooks() { return gameState<LevelQuitHooks>(); }

int quitLossCount(QuitLoss kind) {
    if (kind == QuitLoss::Stars) return ItemStarProgress::getStarsCount();
    const int index = static_cast<int>(kind);
    // Keeps Count, or a number cast from outside the enum, from indexing past the array.
    if (index < 0 || index >= kQuitLossCount) return 0;
    const auto& count = levelQuitHooks().counts[index];
    return count ? count() : 0;
}

}  // namespace peaks::cardgame
