/*
 * Hands out the LevelWonHooks held in the game state.
 */
#include "cardgame/layers/LevelWonHooks.h"

#include "core/GameState.h"

namespace peaks::cardgame {

LevelWonHooks& levelWonHooks() { return gameState<LevelWonHooks>(); }

}  // namespace peaks::cardgame
