/*
 * Keeps the guide callbacks in the game state, shared by reference.
 */
#include "store/express/TreasureExpressGuides.h"

#include "core/GameState.h"

namespace peaks::store {

TreasureExpressGuides& treasureExpressGuides() { return gameState<TreasureExpressGuides>(); }

}  // namespace peaks::store
