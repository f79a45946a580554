/*
 * Hands out the shared level session, obtained through the gameState template.
 */
#include "cardgame/LevelSession.h"

#include "core/GameState.h"

namespace peaks::cardgame {

LevelSession& LevelSession::get() { return gameState<LevelSession>(); }

}  // namespace peaks::cardgame
