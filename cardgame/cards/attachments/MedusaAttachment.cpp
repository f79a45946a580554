/*
 * Runs a card from medusa ticks into stone and out again, drawing both with one counter node found
 * by name on the face panel. tick lowers the medusa word and, at 0, sets a stone of 2; tickStone
 * then takes two calls to clear it. The words change at once, while the stone's picture follows
 * after a delay.
 */
#include "cardgame/cards/attachments/MedusaAttachment.h"

#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/NodeMedusaCounter.h"
#include "cardgame/cards/attachments/AttachmentKit.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

using namespace engine;

namespace {
constexpr PoolSlot kName = pool::medusa_badge, kStoneLayout = pool::stone_csb;

NodeMedusaCounter* counterOf(NodeCard& card) {
    // Gives null when the panel has no child of that name or the child is another kind of node, so
    // callers test the result.
    return dynamic_cast<NodeMedusaCounter*>(cardkit::child(card.getFacePanel(), kName));
}
}  // namespace

void MedusaAttachment::refresh(Node* panel) {
    const CardData& data = card_.cardData;
    const std::string name = getPoolString(kName);
    auto* counter = dynamic_cast<NodeMedusaCounter*>(panel->getChildByName(name));
    // The counter goes only when both words are 0, so it survives the change from ticks to stone.
    if (data.medusa == 0 && data.stone == 0) {
        if (counter) counter->removeFromParent();
        return;
    }
    if (data.medusa <= 0 && data.stone <= 0) return;
    if (!counter) {
        counter = NodeMedusaCounter::create();
        counter->setName(name);
        counter->setPosition(attachmentkit::kAttachmentPlace);
        panel->addChild(counter);
        // A counter made for a stone stands on its stone picture.
        if (data.medusa <= 0) cardkit::pose(counter->timeline, 300);
    }
    counter->refreshView(data.medusa, data.stone);
}

void MedusaAttachment::tick() {
    CardData& data = card_.cardData;
    if (data.medusa < 1) return;
    data.medusa -= 1;
    auto* counter = counterOf(card_);
    if (data.medusa == 0) {
        playEffect(sfx::browser_accessiblequickly_kil_steer);
        // A medusa word of 1 ends here as 0 with a stone of 2. The counter's panels are not
        // switched at this point; the next refreshView does that.
        data.stone = 2;
        if (counter) cardkit::playOnce(counter->timeline, 245, 300);
    } else {
        playEffect(sfx::browser_accessiblequickly_fox_truck);
        if (counter) counter->refreshView(data.medusa, data.stone);
    }
}

void MedusaAttachment::tickStone() {
    CardData& data = card_.cardData;
    if (data.stone < 1) return;
    // playEffect adds the ".ogg" itself.
    playEffect(data.stone == 1 ? sfx::browser_accessiblequickly_pas_steiner : sfx::browser_accessiblequickly_inl_setter);
    // Lowered after the sound is chosen, so the last blow, with the stone at 1, gets its own
    // sound.
    data.stone -= 1;
    playStoneEffect();
}

void MedusaAttachment::playStoneEffect() {
    ui::afterDelay(&card_, 0.3f, [this] { stoneEffect(); });
}

void MedusaAttachment::stoneEffect() {
    attachmentkit::playCardEffect(&card_, kStoneLayout, 55);
    auto* counter = counterOf(card_);
    if (!counter) return;
    // The words are read when the delay ends. A stone of 1 shows the first mark; at 0 the counter
    // is removed here without waiting for a redraw of the card.
    counter->refreshView(card_.cardData.medusa, card_.cardData.stone);
    if (card_.cardData.stone == 0) counter->removeFromParent();
}

}  // namespace peaks::cardgame
