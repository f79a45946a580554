/*
 * Puts a lock over the card and opens it to a given suit and number. refresh creates the overlay
 * and keeps its timeline for unlock, which writes the card's new face into the data, plays the
 * opening and redraws the card afterwards.
 */
#include "cardgame/cards/attachments/LockAttachment.h"

#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/attachments/AttachmentKit.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

using namespace engine;

namespace {
constexpr PoolSlot kLayout = pool::lock_csb, kName = pool::lock_badge;
}

void LockAttachment::refresh(Node* panel) {
    if (!panel) return;
    const int word = card_.cardData.lock;
    if (word > 0 && !node) {
        node = cardkit::loadLayout(kLayout);
        if (!node) return;
        node->setName(getPoolString(kName));
        node->setPosition(attachmentkit::kOverlayCentre);
        panel->addChild(node);
        timeline = cardkit::runTimeline(node, kLayout);
        cardkit::pose(timeline, 0);
    } else if (word == 0 && node) {
        attachmentkit::removeOverlay(node);
        timeline = nullptr;
    }
}

void LockAttachment::unlock(int suit, int number) {
    // Without an overlay made by refresh there is no timeline, and the call leaves the card's data
    // as it was.
    if (!timeline) return;
    CardData& data = card_.cardData;
    data.num = number;
    data.type = suit;
    data.lock = 0;
    playEffect(sfx::browser_accessiblequickly_eff_introduce);
    cardkit::playOnce(timeline, 26, 46);
    NodeCard* card = &card_;
    // The word is already 0, so a redraw removes the lock; waiting a third of a second leaves time
    // for the opening frames to be seen.
    ui::afterDelay(card, 1.0f / 3.0f, [card] { card->refreshView(); });
}

}  // namespace peaks::cardgame
