/*
 * Shows up to three leaves over the card and blows them off one at a time. The count is the card's
 * leaves word; refresh builds the overlay and matches the visible leaves to it, while removeOne
 * lowers the word first and lets the picture follow after a short delay. Both go through
 * showLeaves, so the same leaves show for the same count.
 */
#include "cardgame/cards/attachments/LeavesAttachment.h"

#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/attachments/AttachmentKit.h"
#include "core/Sound.h"
#include "core/ui/Delay.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

using namespace engine;

namespace {
constexpr PoolSlot kContainer = pool::container, kLayout = pool::leaves_csb, kSharedName = pool::card_overlay, kLeafPrefix = pool::slot_;
constexpr PoolSlot kFallingLayout = pool::falling_leaf_csb, kFallingPrefix = pool::marker_b;
}  // namespace

void LeavesAttachment::refresh(Node* panel) {
    if (!panel) return;
    const int word = card_.cardData.leaves;
    if (word > 0) {
        if (!node) {
            node = attachmentkit::addOverlay(panel, kLayout, kSharedName);
            cardkit::playLoop(cardkit::runTimeline(node, kLayout), 0, 120);
        }
        // Runs for an overlay already there as well, since the count may have changed since it was
        // built.
        showLeaves(word);
    } else if (word == 0) {
        attachmentkit::removeOverlay(node);
    }
}

void LeavesAttachment::showLeaves(int count) {
    Node* holder = cardkit::child(node, kContainer);
    // Leaves disappear from the highest index down: a count of 2 keeps 0 and 1 and hides 2.
    for (int i = 0; i < 3; ++i)
        if (Node* leaf = cardkit::numbered(holder, kLeafPrefix, i)) leaf->setVisible(i < count);
}

void LeavesAttachment::removeOne() {
    if (card_.cardData.leaves < 1) return;
    card_.cardData.leaves -= 1;
    ui::afterDelay(&card_, 0.3f, [this] {
        // The new count is also the index of the leaf that goes. From 3 to 2, the falling layout
        // shows only leaf 2, the one showLeaves then hides. At 0 the emptied overlay remains until
        // refresh removes it.
        const int left = card_.cardData.leaves;
        playEffect(sfx::browser_accessiblequickly_clo_teacher);
        if (Node* falling = cardkit::loadLayout(kFallingLayout)) {
            for (int i = 0; i < 3; ++i)
                if (Node* leaf = cardkit::numbered(falling, kFallingPrefix, i)) leaf->setVisible(i == left);
            cardkit::addForAWhile(&card_, falling, attachmentkit::kEffectLife);
            if (ActionTimeline* fall = cardkit::runTimeline(falling, kFallingLayout)) fall->gotoFrameAndPlay(0, false);
        }
        showLeaves(left);
    });
}

}  // namespace peaks::cardgame
