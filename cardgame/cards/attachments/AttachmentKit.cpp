/*
 * Makes, places, finds and drops the pictures that attachments put on a card. A caller either
 * keeps the pointer from addOverlay and later hands it to removeOverlay, or keeps none and lets
 * syncAttachment find the node by name on each refresh.
 */
#include "cardgame/cards/attachments/AttachmentKit.h"

#include "cardgame/cards/CardNodeKit.h"
#include "core/StringPool.h"

namespace peaks::cardgame::attachmentkit {

engine::Node* addOverlay(engine::Node* panel, PoolSlot layoutSlot, PoolSlot nameSlot) {
    engine::Node* node = cardkit::loadLayout(layoutSlot);
    if (!node) return nullptr;
    node->setName(getPoolString(nameSlot));
    node->setPosition(kOverlayCentre);
    panel->addChild(node);
    return node;
}

engine::Node* syncAttachment(engine::Node* panel, const std::string& name, int word, PoolSlot layoutSlot) {
    engine::Node* node = panel->getChildByName(name);
    // A negative word matches neither branch, so an attachment already there stays and a missing
    // one is not made.
    if (word > 0 && !node) {
        node = cardkit::loadLayout(layoutSlot);
        if (!node) return nullptr;
        node->setName(name);
        node->setPosition(kAttachmentPlace);
        panel->addChild(node);
        cardkit::runTimeline(node, layoutSlot);
        // A new attachment rests on frame 0 until its owner starts a loop or another range.
        cardkit::pose(cardkit::timelineOf(node), 0);
    } else if (word == 0 && node) {
        node->removeFromParent();
        node = nullptr;
    }
    return node;
}

void playCardEffect(engine::Node* card, PoolSlot layoutSlot, int lastFrame) {
    engine::Node* effect = cardkit::loadLayout(layoutSlot);
    if (!effect) return;
    cardkit::addForAWhile(card, effect, kEffectLife);
    cardkit::playOnce(cardkit::runTimeline(effect, layoutSlot), 0, lastFrame);
}

// The pointer is taken by reference so the caller's copy is cleared too; a null one is accepted,
// so repeated calls do no harm.
void removeOverlay(engine::Node*& node) {
    if (node) node->removeFromParent();
    node = nullptr;
}

}  // namespace peaks::cardgame::attachmentkit
