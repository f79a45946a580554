/*
 * Keeps a woodpecker skeleton on the face panel while the card data asks for one. On a covered
 * card refresh adds it hidden and still, and show later reveals it and starts its animation.
 */
#include "cardgame/cards/attachments/WoodpeckerAttachment.h"

#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/CardSkeleton.h"
#include "cardgame/cards/NodeCard.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

using namespace engine;

namespace {
constexpr PoolSlot kName = pool::woodpecker;
}

void WoodpeckerAttachment::refresh(Node* panel) {
    const std::string name = getPoolString(kName);
    Node* bird = panel->getChildByName(name);
    const int word = card_.cardData.woodpecker;
    // A bird already there is not touched, so a refresh does not disturb its animation or change
    // whether it is visible.
    if (word > 0 && !bird) {
        CardSkeleton* skeleton = CardSkeleton::create("the_second/the_subscript/woodpecker.skel",
                                                      "the_second/the_subscript/woodpecker.atlas", 0.9f);
        skeleton->setPosition(65, 30);
        panel->addChild(skeleton, 0, name);
        if (card_.coverIds.empty()) skeleton->addAnimation("fly_stop", true, 0.83333f);
        else skeleton->setVisible(false);
    } else if (word == 0 && bird) {
        bird->removeFromParent();
    }
}

void WoodpeckerAttachment::show() {
    // The sound comes before the lookup, so it plays even when the panel holds no bird.
    playEffect(sfx::browser_accessiblequickly_kd__roof);
    auto* bird = dynamic_cast<CardSkeleton*>(cardkit::child(card_.getFacePanel(), kName));
    if (!bird) return;
    bird->setVisible(true);
    bird->setAnimation("fly_start", false);
    // Queued behind the single run of fly_start, so the loop takes over from it.
    bird->addAnimation("fly_stop", true, 0.83333f);
}

}  // namespace peaks::cardgame
