/*
 * Fetches the ticket hooks from gameState rather than keeping a static here.
 */
#include "cardgame/table/CardTicketHooks.h"

#include "core/GameState.h"

namespace peaks::cardgame {

CardTicketHooks& cardTicketHooks() { return gameState<CardTicketHooks>(); }

}  // namespace peaks::cardgame
