/*
 * Draws the sandglass count of the card data on the card and steps it down. The overlay is a child
 * of the card itself, found again by its pool name, so the panel argument goes unused and no
 * pointer is kept. A tick lowers the count at once and lets the picture follow through delayed
 * actions, which end by asking the card to refresh its view.
 */
#include "cardgame/cards/attachments/SandglassAttachment.h"

#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/CardSkeleton.h"
#include "cardgame/cards/NodeCard.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

using namespace engine;

namespace {
constexpr PoolSlot kContainer = pool::container, kName = pool::sandglass, kLayout = pool::sandglass_csb, kHolder = pool::sandglass_holder, kText = pool::level_label;
}

void SandglassAttachment::refresh(Node*) {
    const int word = card_.cardData.sandglass;
    if (word <= 0) return;
    // Looking the overlay up by name keeps repeated refreshes from stacking a second one; when it
    // is there, just the number is written again.
    Node* overlay = cardkit::child(&card_, kName);
    if (!overlay) {
        overlay = cardkit::loadLayout(kLayout);
        if (!overlay) return;
        overlay->setName(getPoolString(kName));
        overlay->setPosition(0, 0);
        card_.addChild(overlay, 0);
        cardkit::pose(cardkit::runTimeline(overlay, kLayout), 0);
        if (Node* holder = cardkit::path(overlay, {kContainer, kHolder})) {
            CardSkeleton* sa = CardSkeleton::create("the_second/the_airconditioner/sandglass.skel",
                                                    "the_second/the_airconditioner/sandglass.atlas", 1.0f);
            sa->setAnimation("idle", true);
            holder->addChild(sa, 0, "sa");
        }
    }
    cardkit::setNumber(cardkit::path(overlay, {kContainer, kText}), word);
}

void SandglassAttachment::tick() {
    CardData& data = card_.cardData;
    if (data.sandglass < 1) return;
    // The count drops before any animation starts, so code that runs meanwhile sees the new value.
    // A count of 1 becomes 0 here and picks the first of the two sounds.
    data.sandglass -= 1;
    playEffect(data.sandglass < 1 ? sfx::browser_accessiblequickly_enc_process
                                  : sfx::browser_accessiblequickly_par_re_direction);
    Node* overlay = cardkit::child(&card_, kName);
    Node* holder = cardkit::path(overlay, {kContainer, kHolder});
    auto* sa = dynamic_cast<CardSkeleton*>(holder ? holder->getChildByName("sa") : nullptr);
    if (sa) {
        sa->setAnimation("rotate", false);
        sa->setScale(1.0f);
        sa->stopAllActions();
        sa->runAction(Sequence::create(ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.5f, 1.0f)));
    }
    if (!holder) return;
    NodeCard* card = &card_;
    // A tick that comes before the last one has played out drops the pending steps, so two
    // sequences never run on the holder together.
    holder->stopAllActions();
    holder->runAction(Sequence::create(
        DelayTime::create(0.43333f), CallFunc::create([card, overlay] {
            Node* text = cardkit::path(overlay, {kContainer, kText});
            // The count is read when this runs, not when the tick began. At zero refresh returns
            // early and removes nothing, so this fade is what takes the overlay off the card.
            auto* fadeWhenEmpty = CallFunc::create([card, overlay] {
                if (card->cardData.sandglass == 0)
                    overlay->runAction(Sequence::create(FadeOut::create(0.3f), RemoveSelf::create()));
            });
            if (text)
                text->runAction(Sequence::create(ScaleTo::create(0.2f, 1.3f), ScaleTo::create(0.2f, 1.0f), fadeWhenEmpty));
            else
                overlay->runAction(Sequence::create(DelayTime::create(0.4f), fadeWhenEmpty));
        }),
        DelayTime::create(0.4f), CallFunc::create([card, sa] {
            if (sa) sa->setAnimation("idle", true);
            card->refreshView();
        })));
}

}  // namespace peaks::cardgame
