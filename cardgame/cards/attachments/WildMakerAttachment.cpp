/*
 * Runs a timed bonus whose length in seconds is the wildMaker value of the card data. The first
 * refresh with a positive value builds the clock and starts its run, and the end of that run
 * clears the value, removes the clock and plays the closing effect.
 */
#include "cardgame/cards/attachments/WildMakerAttachment.h"

#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/attachments/AttachmentKit.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

using namespace engine;

namespace {
constexpr PoolSlot kContainer = pool::container, kLayout = pool::timer_csb, kName = pool::timer, kHand = pool::scroll_view;
}

void WildMakerAttachment::refresh(Node* panel) {
    if (!panel) return;
    const int word = card_.cardData.wildMaker;
    if (word > 0) {
        // A clock already on the card is left alone, so further refreshes neither restart the run
        // nor change its length.
        if (node) return;
        node = attachmentkit::addOverlay(panel, kLayout, kName);
        if (!node) return;
        cardkit::playLoop(cardkit::runTimeline(node, kLayout), 0, 200);
        Node* hand = cardkit::path(node, {kHand, kContainer});
        // The value is taken as whole seconds: 30 makes the hand, or the plain delay in its place,
        // run for 30 s.
        const float seconds = static_cast<float>(word);
        // The bonus ends when the hand has run its way, whether or not a hand is drawn.
        Node* runner = hand ? hand : node;
        auto* ends = CallFunc::create([this] { endTimedBonus(); });
        if (hand)
            runner->runAction(Sequence::create(MoveTo::create(seconds, Vec2(41, -64)), ends));
        else
            runner->runAction(Sequence::create(DelayTime::create(seconds), ends));
    } else if (word == 0) {
        attachmentkit::removeOverlay(node);
    }
}

void WildMakerAttachment::endTimedBonus() {
    // With the value at zero, a later refresh takes the removing branch instead of starting a new
    // clock.
    card_.cardData.wildMaker = 0;
    attachmentkit::removeOverlay(node);
    playEffect(sfx::browser_accessiblequickly_car_immutability);
    if (LayerCardTable* table = card_.getTable())
        table->showEffect(&card_, "browser_accessiblequickly_jour_cotton.csb", 37, 0, 0.0f, 0.0f);
}

}  // namespace peaks::cardgame
