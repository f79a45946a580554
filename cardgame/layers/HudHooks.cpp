/*
 * Hands callers a reference to the HudHooks that gameState keeps.
 */
#include "cardgame/layers/HudHooks.h"

#include "core/GameState.h"

namespace peaks::cardgame {

HudHooks& hudHooks() { return gameState<HudHooks>(); }

}  // namespace peaks::cardgame
