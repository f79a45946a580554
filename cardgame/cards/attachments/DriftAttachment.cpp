/*
 * Shows an arrow on a card whose number drifts, and moves that number. refresh makes the arrow
 * from the card's drift and type words, finding it by name; shift changes the number in the data
 * and asks the card to redraw itself.
 */
#include "cardgame/cards/attachments/DriftAttachment.h"

#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/attachments/AttachmentKit.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

using namespace engine;

namespace {
constexpr PoolSlot kName = pool::shift_arrow, kRedLayout = pool::shift_csb, kBlackLayout = pool::shift_black_csb;
}

void DriftAttachment::refresh(Node* panel) {
    const CardData& data = card_.cardData;
    const std::string name = getPoolString(kName);
    Node* arrow = panel->getChildByName(name);
    if (data.drift != 0 && !arrow) {
        // The layout and the rotation are chosen only when the arrow is made; an arrow already
        // there keeps both.
        const PoolSlot layout = data.type > 1 ? kBlackLayout : kRedLayout;
        arrow = cardkit::loadLayout(layout);
        if (!arrow) return;
        arrow->setName(name);
        arrow->setPosition(attachmentkit::kAttachmentPlace);
        if (data.drift == 2) arrow->setRotation(180);
        panel->addChild(arrow);
        cardkit::playLoop(cardkit::runTimeline(arrow, layout), 0, 120);
    } else if (data.drift == 0 && data.medusa == 0 && data.stone == 0 && arrow) {
        arrow->removeFromParent();
    }
}

void DriftAttachment::shift() {
    CardData& data = card_.cardData;
    if (data.drift == 0) return;
    // Numbers wrap within 0 to 12. Adding 12 is one step down without a negative remainder: 0
    // becomes 12 and 5 becomes 4. For a drift of 1, 12 becomes 26 % 13, which is 0.
    if (data.drift == 2) data.num = (data.num + 12) % 13;
    else data.num = (data.drift + data.num + 13) % 13;
    playEffect(sfx::browser_accessiblequickly_gla_canadian);
    card_.refreshView();
}

}  // namespace peaks::cardgame
