/*
 * Draws a plain card by choosing sprite frames from its type and number. The constructor registers
 * the attachments, initComposition finds the sprites in the layout, and refreshView writes suit,
 * corners, overlays and number into them. turnFront settles a number that is still open before it
 * starts the turn. The frame tables rely on the range checks made in refreshView and
 * refreshNumber.
 */
#include "cardgame/cards/NodeCardNormal.h"

#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/FrameNames.h"
#include "cardgame/cards/attachments/BombAttachment.h"
#include "cardgame/cards/attachments/CoinsAttachment.h"
#include "cardgame/cards/attachments/DriftAttachment.h"
#include "cardgame/cards/attachments/FlowersAttachment.h"
#include "cardgame/cards/attachments/LockAttachment.h"
#include "cardgame/cards/attachments/MedusaAttachment.h"
#include "cardgame/cards/attachments/TicketsAttachment.h"
#include "cardgame/cards/attachments/WheatAttachment.h"
#include "cardgame/cards/attachments/WoodpeckerAttachment.h"
#include "engine/base/RandomSource.h"
#include "engine/sprites/Sprite.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

namespace {
constexpr PoolSlot kLayout = pool::plain_csb, kContainer = pool::container, kFacePanel = pool::face_panel, kBack = pool::card_back;
constexpr PoolSlot kNumber = pool::card_number, kMiniNumber = pool::card_mini_number, kSuit = pool::card_suit;
// Built with the program, so no card's first turn builds them in its frame.
const FrameNames kCorners("costume/corner_type_", 1, 4), kFronts("costume/poker_front", 0, 3),
    kMiniReds("costume/minired_", 1, 13), kMiniBlacks("costume/miniblack_", 1, 13);
}  // namespace

// The PlainFace set is redrawn only when refreshView finds a type from 0 to 3. The lock is also
// refreshed by itself there, through a pointer that is not tested, so it has to stay attached
// here.
NodeCardNormal::NodeCardNormal() {
    attach<WheatAttachment>(AttachmentSet::PlainFace);
    attach<WoodpeckerAttachment>(AttachmentSet::PlainFace);
    attach<BombAttachment>(AttachmentSet::PlainFace);
    attach<CoinsAttachment>(AttachmentSet::PlainFace);
    attach<FlowersAttachment>(AttachmentSet::PlainFace);
    attach<MedusaAttachment>(AttachmentSet::PlainFace);
    attach<DriftAttachment>(AttachmentSet::PlainFace);
    attach<LockAttachment>(AttachmentSet::PlainFace);
    attach<TicketsAttachment>(AttachmentSet::PlainFace);
}

void NodeCardNormal::initComposition() {
    loadComposition(kLayout);
    cardkit::pose(timeline, 0);
    // Kept as a sprite because a card numbered 100 replaces the picture of the whole panel.
    facePanel = cardkit::asSprite(cardkit::path(layoutRoot, {kContainer, kFacePanel}));
    backPanel = cardkit::path(layoutRoot, {kContainer, kBack});
    engine::Node* panel = getFacePanel();
    numberSprite = cardkit::asSprite(cardkit::child(panel, kNumber));
    miniNumberSprite = cardkit::asSprite(cardkit::child(panel, kMiniNumber));
    suitSprite = cardkit::asSprite(cardkit::child(panel, kSuit));
}

void NodeCardNormal::describeFields(std::string& out) const {
    NodeCard::describeFields(out);
    describePlaces(out, {facePanel, backPanel, numberSprite, miniNumberSprite, suitSprite});
}

void NodeCardNormal::turnFront() {
    // A card that others still lie on stays as it is, and its open number is not drawn yet.
    if (!coverIds.empty()) return;
    // -1 stands for a number not chosen yet. The draw gives 0..12 for the number and 0..3 for the
    // suit, and happens before the turn starts.
    if (cardData.num == -1) setNumberAndSuit(engine::rand() % 13, engine::rand() % 4);
    cardkit::playOnce(timeline, 0, 20);
}

void NodeCardNormal::refreshView() {
    NodeCard::refreshView();
    const int t = cardData.type;
    engine::Node* panel = getFacePanel();
    // A locked card keeps its type 31 until it is opened, and its lock must show meanwhile.
    if (t == CardType::Locked) attachment<LockAttachment>()->refresh(panel);
    // Types such as 30 and 31 stop here and keep the suit and number frames they had. The calls
    // below index their frame tables by t and need it within 0..3.
    if (t < 0 || t > 3 || !panel) return;
    setSuitSprite(suitSprite, t);
    refreshCornerSuits(t);
    refreshAttachments(AttachmentSet::PlainFace, panel);
    refreshNumber();
}

// Each corner shows a small suit under its rank, so a card reads from its corner alone.
void NodeCardNormal::refreshCornerSuits(int suit) {
    for (engine::Sprite* rank : {numberSprite, miniNumberSprite}) {
        auto* corner = rank ? dynamic_cast<engine::Sprite*>(rank->getChildByName("corner_suit")) : nullptr;
        // Suits count from 0 and the frame names from 1, so suit 0 takes corner_type_1 and suit 3
        // takes corner_type_4.
        if (corner) corner->setSpriteFrame(kCorners[suit + 1]);
    }
}

void NodeCardNormal::refreshNumber() {
    const int num = cardData.num, t = cardData.type;
    // A number not drawn yet has no frame, so the sprites are left alone.
    if (num < 0) return;
    // 100 is a face without number or suit: the three sprites are hidden and the panel takes the
    // front picture of its type.
    if (num == 100) {
        for (engine::Sprite* s : {suitSprite, numberSprite, miniNumberSprite})
            if (s) s->setVisible(false);
        if (facePanel) facePanel->setSpriteFrame(kFronts[t]);
        return;
    }
    // Both red suits share one set of number frames and both black suits another. Suit 3 with
    // number 12 asks for numberFrameName(2, 12) and the mini black frame 13.
    const bool red = t == 0 || t == 1;
    if (numberSprite) numberSprite->setSpriteFrame(numberFrameName(red ? 0 : 2, num));
    if (miniNumberSprite) miniNumberSprite->setSpriteFrame((red ? kMiniReds : kMiniBlacks)[num + 1]);
}

}  // namespace peaks::cardgame
