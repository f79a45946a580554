/*
 * Shows a wheat skeleton on the face panel while the card data says 1, and blasts it off when
 * cleared. The skeleton is found again by its node name, so no pointer is kept between calls.
 */
#include "cardgame/cards/attachments/WheatAttachment.h"

#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/CardSkeleton.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/attachments/AttachmentKit.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

using namespace engine;

namespace {
constexpr PoolSlot kBlastLayout = pool::wheat_blast_csb;
}

// The panel must not be null. A value other than 0 or 1 leaves the panel as it is.
void WheatAttachment::refresh(Node* panel) {
    Node* wheat = panel->getChildByName("wheat");
    const int word = card_.cardData.wheat;
    if (word == 1 && !wheat) {
        CardSkeleton* skeleton =
            CardSkeleton::create("the_second/the_melbourne/wheat.skel", "the_second/the_melbourne/wheat.atlas", 1.0f);
        skeleton->setAnimation("idle", true);
        skeleton->setPosition(43, 18);
        panel->addChild(skeleton, 0, "wheat");
    } else if (word == 0 && wheat) {
        wheat->removeFromParent();
    }
}

void WheatAttachment::clear() {
    if (card_.cardData.wheat != 1) return;
    // Clearing the data first means a second call returns at the check above, so one wheat starts
    // one blast.
    card_.cardData.wheat = 0;
    Node* panel = card_.getFacePanel();
    auto* wheat = dynamic_cast<CardSkeleton*>(panel ? panel->getChildByName("wheat") : nullptr);
    if (!wheat) return;
    NodeCard* card = &card_;
    ui::afterDelay(card, 0.3f, [card, wheat] {
        wheat->setAnimation("blast", false);
        // The skeleton and the separate blast layout are given the same life, and each is set to
        // play its animation once, without looping.
        wheat->runAction(Sequence::create(DelayTime::create(attachmentkit::kEffectLife), RemoveSelf::create()));
        if (Node* blast = cardkit::loadLayout(kBlastLayout)) {
            cardkit::addForAWhile(card, blast, attachmentkit::kEffectLife);
            if (ActionTimeline* tl = cardkit::runTimeline(blast, kBlastLayout)) tl->gotoFrameAndPlay(0, false);
        }
    });
}

}  // namespace peaks::cardgame
