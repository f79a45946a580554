/*
 * Shows a repeating countdown on the card and steps it. The number lives in the card's data, while
 * this component keeps the overlay, its timeline, its text node and the value to start over from.
 * refresh must see a positive word before tick can restart properly, since that is where the
 * starting value is recorded.
 */
#include "cardgame/cards/attachments/CountdownAttachment.h"

#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/attachments/AttachmentKit.h"
#include "core/Sound.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

using namespace engine;

namespace {
// The leaves overlay goes by the same shared name, so the node is tracked by pointer; a lookup by
// name could not tell the two apart.
constexpr PoolSlot kContainer = pool::container, kLayout = pool::countdown_csb, kSharedName = pool::card_overlay, kBox = pool::countdown_box, kInner = pool::countdown_inner;
}

void CountdownAttachment::refresh(Node* panel) {
    if (!panel) return;
    const int word = card_.cardData.countdown;
    if (word > 0) {
        if (!node) {
            node = attachmentkit::addOverlay(panel, kLayout, kSharedName);
            timeline = cardkit::runTimeline(node, kLayout);
            cardkit::playLoop(timeline, 0, 60);
            Node* box = cardkit::path(node, {kContainer, kBox, kInner});
            text = box ? box->getChildByName("Text") : nullptr;
        }
        cardkit::setNumber(text, word);
        // Only the first positive word is recorded. Later refreshes see a lowered word, such as 3
        // out of 5, and must not make that the new start.
        if (start < 1) start = word;
    } else if (word == 0) {
        attachmentkit::removeOverlay(node);
        timeline = nullptr;
        text = nullptr;
    }
}

bool CountdownAttachment::tick() {
    CardData& data = card_.cardData;
    if (data.countdown < 1) return false;
    data.countdown -= 1;
    cardkit::setNumber(text, data.countdown);
    playEffect(sfx::browser_accessiblequickly_lis_statement);
    if (data.countdown != 0) return false;
    // The data starts over at once, but the text shows 0 until the delayed callback. With a start
    // of 5, a word of 1 shows 0, the data becomes 5, and the 5 appears a second later as the idle
    // loop resumes.
    data.countdown = start;
    cardkit::playOnce(timeline, 60, 120);
    if (node) {
        node->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] {
                                             cardkit::setNumber(text, card_.cardData.countdown);
                                             cardkit::playLoop(timeline, 0, 60);
                                         })));
    }
    return true;
}

void CountdownAttachment::clear() {
    if (!node) return;
    playEffect(sfx::browser_accessiblequickly_hea_blow);
    cardkit::playOnce(timeline, 120, 150);
    // The word stays positive until the closing frames have played; setting it to 0 earlier would
    // let a redraw remove the overlay in the middle of them. Resetting start lets a later
    // countdown record its own value.
    ui::afterDelay(&card_, 0.5f, [this] {
        attachmentkit::removeOverlay(node);
        timeline = nullptr;
        text = nullptr;
        card_.cardData.countdown = 0;
        start = 0;
    });
}

}  // namespace peaks::cardgame
