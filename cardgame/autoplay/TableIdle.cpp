/*
 * Finds a scene's card table and judges it idle from the session's forbid flag and the table's
 * pending steps.
 */
#include "cardgame/autoplay/TableIdle.h"

#include "cardgame/LevelSession.h"
#include "cardgame/scene/LayerGame.h"
#include "cardgame/scene/SceneGame.h"
#include "cardgame/table/LayerCardTable.h"

namespace peaks::cardgame {

LayerCardTable* tableOf(engine::Scene* scene) {
    auto* game = dynamic_cast<SceneGame*>(scene);
    return game && game->gameLayer ? game->gameLayer->table : nullptr;
}

// A null table counts as not idle, so tableOf's result can be passed straight in.
bool isTableIdle(const LayerCardTable* table) {
    return table && !LevelSession::get().isForbid && table->pendingSteps() == 0;
}

}  // namespace peaks::cardgame
