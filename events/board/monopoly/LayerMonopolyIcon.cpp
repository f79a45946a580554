/*
 * Hands the shared event icon the monopoly's countdown and dice functions and opens the board when
 * the icon is touched.
 */
#include "events/board/monopoly/LayerMonopolyIcon.h"

#include "core/Sound.h"
#include "events/board/BoardPictures.h"
#include "events/board/monopoly/LayerMonopoly.h"
#include "events/board/monopoly/Monopoly.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::board {

LayerMonopolyIcon::LayerMonopolyIcon()
    : EventIcon({.layout = pool::monopoly_icon_csb,
                 .name = "LayerMonopolyIcon",
                 .timeLeft = Monopoly::getLeftTime,
                 .badgePath = {pool::badge},
                 .badgeCount = Monopoly::usableDice,
                 .loadPictures = loadBoardPictures}) {}

void LayerMonopolyIcon::openBoard(engine::Node* home) {
    // The board is added under kBoardName, so a child with that name means one is already open,
    // and a second touch adds nothing.
    if (home == nullptr || home->getChildByName(kBoardName) != nullptr) return;
    if (auto* board = LayerMonopoly::create()) home->addChild(board, 0, kBoardName);
}

void LayerMonopolyIcon::onTouch() {
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    openBoard(getParent());
}

}  // namespace peaks::board
