/*
 * Draws the bomb with its remaining moves and runs it down. refresh builds or removes the picture
 * from the card's bomb word and writes the figure; tick lowers the word, shakes the body and, on
 * reaching 0, sets off the explosion and the lost level. No pointer to the picture is kept, so
 * both methods find it by name on the face panel.
 */
#include "cardgame/cards/attachments/BombAttachment.h"

#include <cstdio>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/attachments/AttachmentKit.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/NotificationCenter.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

using namespace engine;

namespace {
constexpr PoolSlot kContainer = pool::container, kLayout = pool::bomb_csb, kBody = pool::bomb_body, kAmountText = pool::bitmap_amount, kFuse = pool::labels_under;
constexpr PoolSlot kExplosionLayout = pool::explosion_csb;
}  // namespace

void BombAttachment::refresh(Node* panel) {
    const int word = card_.cardData.bomb;
    Node* bomb = attachmentkit::syncAttachment(panel, "bomb", word, kLayout);
    if (!bomb || word <= 0) return;
    char text[16];
    // Pads to two digits, so 7 reads 07 and 12 stays 12.
    std::snprintf(text, sizeof text, "%02d", word);
    Node* body = cardkit::path(bomb, {kContainer, kBody});
    cardkit::setText(cardkit::child(body, kAmountText), text);
    if (Node* fuse = cardkit::child(body, kFuse)) {
        // refresh runs again on a bomb that is already there, so the old blinking is stopped
        // first; otherwise every redraw would add one more endless fade.
        fuse->stopAllActions();
        fuse->runAction(RepeatForever::create(Sequence::create(FadeTo::create(0.1f, 100), FadeTo::create(0.1f, 255))));
    }
}

void BombAttachment::tick() {
    CardData& data = card_.cardData;
    if (data.bomb < 1) return;
    data.bomb -= 1;
    playEffect(sfx::browser_accessiblequickly_unl_define);
    Node* panel = card_.getFacePanel();
    Node* bomb = panel ? panel->getChildByName("bomb") : nullptr;
    if (Node* body = cardkit::path(bomb, {kContainer, kBody})) {
        // A shake cut short would leave the body tilted, so the angle returns to 0 before a new
        // one starts. Each round turns 5, -10 and 5 degrees, ending where it began, and three
        // rounds take 0.6 seconds.
        body->stopAllActions();
        body->setRotation(0);
        body->runAction(Repeat::create(
            Sequence::create(RotateBy::create(0.05f, 5), RotateBy::create(0.1f, -10), RotateBy::create(0.05f, 5)), 3));
    }
    // Reached once per bomb: a word of 1 drops to 0 here, and the check at the top turns away
    // later calls.
    if (data.bomb == 0) {
        playEffect(sfx::browser_accessiblequickly_rud_bondy);
        attachmentkit::playCardEffect(&card_, kExplosionLayout, 75);
        // The level is lost: no tap may still win it in the second before the lose layer.
        LevelSession::get().isForbid = 1;
        // Timed on the table, not the card: an effect may swap or take the card within that second.
        Node* holder = card_.getParent() ? card_.getParent() : &card_;
        ui::afterDelay(holder, 1.0f, [] { postNotice(notice::show_lose); });
    }
    card_.refreshView();
}

}  // namespace peaks::cardgame
