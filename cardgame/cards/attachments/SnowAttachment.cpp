/*
 * Keeps the snow overlay on the face panel in step with the count in the card data. A refresh
 * builds or removes the overlay, while a tick lowers the count at once and updates the picture a
 * second later. Both share the node and timeline members, which are set together and must be
 * cleared together.
 */
#include "cardgame/cards/attachments/SnowAttachment.h"

#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/attachments/AttachmentKit.h"
#include "core/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

using namespace engine;

namespace {
constexpr PoolSlot kContainer = pool::container, kLayout = pool::snow_csb, kName = pool::snow, kAmountText = pool::bitmap_amount;
}

void SnowAttachment::refresh(Node* panel) {
    if (!panel) return;
    const int word = card_.cardData.snow;
    if (word > 0) {
        if (!node) {
            node = attachmentkit::addOverlay(panel, kLayout, kName);
            timeline = cardkit::runTimeline(node, kLayout);
            cardkit::pose(timeline, 0);
        }
        cardkit::setNumber(cardkit::path(node, {kContainer, kAmountText}), word);
    } else if (word == 0) {
        attachmentkit::removeOverlay(node);
        // The timeline was made for the overlay being removed, so its pointer must not outlive it.
        timeline = nullptr;
    }
}

bool SnowAttachment::tick() {
    CardData& data = card_.cardData;
    if (data.snow < 1) return false;
    // Taken before the count drops: a count of 1 gives true, and the caller learns it at once,
    // ahead of the animation.
    const bool last = data.snow == 1;
    data.snow -= 1;
    playEffect(sfx::browser_accessiblequickly_imp_uneasy);
    if (node) {
        cardkit::playOnce(timeline, 0, 60);
        Node* holder = cardkit::child(node, kContainer);
        Node* runner = holder ? holder : node;
        runner->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this, holder] {
                                               cardkit::setNumber(cardkit::child(holder, kAmountText),
                                                                  card_.cardData.snow);
                                               // The count is read a second after the tick, so
                                               // after two quick ticks both callbacks see the
                                               // newest value. The node check stops the later one
                                               // once the earlier has given the overlay away.
                                               if (card_.cardData.snow != 0 || !node) return;
                                               Node* snow = node;
                                               // Both members are cleared before the fade, so new
                                               // snow arriving during those 0.3 s gets its own
                                               // overlay instead of a number on the leaving one.
                                               timeline = nullptr;
                                               node = nullptr;
                                               snow->runAction(Sequence::create(FadeOut::create(0.3f),
                                                                                RemoveSelf::create()));
                                           })));
    }
    return last;
}

}  // namespace peaks::cardgame
