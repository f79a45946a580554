#include "cardgame/cards/attachments/IceAttachment.h"

#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/attachments/AttachmentKit.h"
#include "core/StringPool.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

using namespace engine;

namespace {
constexpr PoolSlot kLayout = pool::ice_csb, kName = pool::ice;
}

void IceAttachment::refresh(Node* panel) {
    if (!panel) return;
    const int word = card_.cardData.ice;
    if (word > 0) {
        if (!node) {
            // Kept once broken or gone with its card, so a card freezing mid-level builds no overlay.
            node = cardkit::lendLayout(panel, kLayout, 0, attachmentkit::kOverlayCentre, &timeline);
            if (node) node->setName(getPoolString(kName));
            cardkit::playLoop(timeline, 25, 230);
        }
    } else if (word == 0) {
        attachmentkit::removeOverlay(node);
        timeline = nullptr;
    }
}

void IceAttachment::giveBackLent() {
    attachmentkit::removeOverlay(node);
    timeline = nullptr;
}

void IceAttachment::clear() {
    if (card_.cardData.ice < 1) return;
    card_.cardData.ice = 0;
    if (timeline && node) {
        // Held by the callback: a redraw of the card may drop the overlay and its timeline first.
        RefPtr<ActionTimeline> ice(timeline);
        node->runAction(Sequence::create(DelayTime::create(0.3f),
                                         CallFunc::create([ice] { cardkit::playOnce(ice.get(), 250, 275); }),
                                         DelayTime::create(0.5f), RemoveSelf::create()));
    }
    timeline = nullptr;
    node = nullptr;
}

}  // namespace peaks::cardgame
