/*
 * Keeps flowers on the card while its flowers word is positive and plays their end. refresh makes
 * or removes them by name and starts the idle loop; wilt clears the word first and lets the
 * picture fade out on its own action sequence.
 */
#include "cardgame/cards/attachments/FlowersAttachment.h"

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
constexpr PoolSlot kName = pool::flowers_badge, kLayout = pool::flowers_csb, kEffectLayout = pool::flower_effect_csb;
}

void FlowersAttachment::refresh(Node* panel) {
    const std::string name = getPoolString(kName);
    const int word = card_.cardData.flowers;
    // Asked before the sync, which may add the node; afterwards a new one could not be told from
    // an old one, and restarting the loop on every refresh would make it jump.
    const bool made = word > 0 && !panel->getChildByName(name);
    Node* flowers = attachmentkit::syncAttachment(panel, name, word, kLayout);
    if (made && flowers) cardkit::playLoop(cardkit::timelineOf(flowers), 50, 240);
}

void FlowersAttachment::wilt() {
    if (card_.cardData.flowers <= 0) return;
    // The data is cleared at once while the picture lasts about 3.33 seconds more: 2.17 of
    // waiting, then 1.17 for the closing frames. A refresh in between finds the word at 0 and
    // takes the flowers away early.
    card_.cardData.flowers = 0;
    Node* flowers = cardkit::child(card_.getFacePanel(), kName);
    if (!flowers) return;
    NodeCard* card = &card_;
    flowers->runAction(Sequence::create(
        DelayTime::create(2.1666665f), CallFunc::create([card, flowers] {
            if (Node* panel = card->getFacePanel()) {
                if (Node* effect = cardkit::loadLayout(kEffectLayout)) {
                    effect->setPosition(attachmentkit::kAttachmentPlace);
                    panel->addChild(effect, 0, "NodeEffectFlower");
                    if (ActionTimeline* tl = cardkit::runTimeline(effect, kEffectLayout)) tl->gotoFrameAndPlay(0, false);
                }
            }
            cardkit::playOnce(cardkit::timelineOf(flowers), 240, 310);
        }),
        DelayTime::create(1.1666666f), RemoveSelf::create()));
}

}  // namespace peaks::cardgame
