/*
 * Connects the pair board to its event, after the mini-games themselves are installed. The board
 * is added under the pool name by which the quit dialog later looks it up.
 */
#include "minigames/magicpair/MagicPairSetUp.h"

#include "core/StringPool.h"
#include "minigames/events/MiniGameEvent.h"
#include "minigames/events/MiniGameSetUp.h"
#include "minigames/events/MiniGameStages.h"
#include "minigames/magicpair/LayerMagicPairBoard.h"
#include "names/PoolNames.h"

namespace peaks::minigames {

void installMagicPair() {
    installMiniGames();
    registerStageScene(kActivityMagicPair, [](engine::Node* parent) {
        auto* board = LayerMagicPairBoard::create();
        if (board == nullptr || parent == nullptr) return false;
        parent->addChild(board, 0, getPoolString(pool::magic_pair_board_layer));
        // At level 11 this answers false, so openStageScene refuses before a board is created.
        return true;
    }, [] { return magicPair().getLevel() <= LayerMagicPairBoard::kStageLayouts; });
}

}  // namespace peaks::minigames
