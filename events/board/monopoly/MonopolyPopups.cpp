/*
 * Gives the reward popups their common ending: grantAndFly pays and shows the items, and
 * closeRewardPopup plays the exit and returns to the board.
 */
#include "events/board/monopoly/MonopolyPopups.h"

#include "core/ItemManager.h"
#include "core/Sound.h"
#include "core/ui/Delay.h"
#include "events/board/monopoly/LayerMonopoly.h"
#include "names/SoundNames.h"

namespace peaks::board {

engine::Vec2 worldOf(engine::Node* n) {
    return n != nullptr && n->getParent() != nullptr ? n->getParent()->convertToWorldSpace(n->getPosition()) : engine::Vec2{};
}

void grantAndFly(engine::Node* board, const std::vector<Flight>& flights) {
    // The flights hang on the board's parent so that they do not depend on the board staying open.
    // With a null board the items are still credited and only the show is dropped.
    engine::Node* parent = board != nullptr && board->getParent() != nullptr ? board->getParent() : board;
    for (const Flight& f : flights) ItemManager::addCount(f.item.kind, f.item.count);
    if (parent == nullptr) return;
    float delay = 0;
    for (const Flight& f : flights) {
        ui::afterDelay(parent, delay, [f, parent] {
            ItemManager::showCreditedItem(f.item.kind, parent, f.from, f.to, f.item.count, 0.6f);
            playEffect(sfx::browser_accessiblequickly_rel_lift);
        });
        delay += 0.3f;
    }
}

void closeRewardPopup(engine::Node* popup, const ui::LoadedLayout& layout) {
    ui::LoadedLayout shown = layout;
    ui::afterDelay(popup, 1.9f, [popup, shown] {
        shown.play(182, 204);
        ui::afterDelay(popup, 0.36666667f, [popup] {
            // The parent has to be looked up before the popup is removed, and nothing may use
            // popup after the removal, which can destroy it.
            if (auto* board = dynamic_cast<LayerMonopoly*>(popup->getParent())) board->reloadBoard();
            popup->removeFromParent();
        });
    });
}

}  // namespace peaks::board
