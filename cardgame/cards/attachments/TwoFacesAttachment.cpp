/*
 * Draws both faces of a card from two codes in its data and switches the card between them. A
 * refresh must come before the first flip, since it checks the codes and makes the timeline that
 * flip plays. After that secondFaceUp tells which face the card holds.
 */
#include "cardgame/cards/attachments/TwoFacesAttachment.h"

#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/attachments/AttachmentKit.h"
#include "core/Sound.h"
#include "engine/base/RandomSource.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

using namespace engine;

namespace {
constexpr PoolSlot kContainer = pool::container, kFacePanel = pool::face_panel, kLayout = pool::faces_csb, kSharedName = pool::card_overlay, kHolder = pool::scroll_view;
constexpr PoolSlot kFirstNumber = pool::first_face_number, kFirstSuit = pool::first_face_suit, kSecondNumber = pool::second_face_number, kSecondSuit = pool::second_face_suit;

// A code packs suit and number as suit * 13 + number: 27 gives suit 27 / 13 = 2 and number 27 % 13
// = 1.
bool validFaceCode(int code) { return code >= 0 && code <= 51; }
}  // namespace

void TwoFacesAttachment::refresh(Node* panel) {
    if (!panel) return;
    auto& codes = card_.cardData.faceCodes;
    if (codes.size() < 2) return;
    // The random code is written back into the card data, so later refreshes and flips keep the
    // same face.
    for (size_t k = 0; k < 2; ++k)
        if (!validFaceCode(codes[k])) codes[k] = engine::rand() % 52;
    if (!node) {
        node = attachmentkit::addOverlay(panel, kLayout, kSharedName);
        if (!node) return;
        // A new overlay is posed at frame 0, the first face, so the flag has to start there too.
        secondFaceUp = false;
        timeline = cardkit::runTimeline(node, kLayout);
        cardkit::pose(timeline, 0);
    }
    Node* faces = cardkit::path(node, {kContainer, kHolder, kFacePanel});
    const int first = codes[0], second = codes[1];
    NodeCard::setNumberSprite(cardkit::asSprite(cardkit::child(faces, kFirstNumber)), first / 13, first % 13);
    NodeCard::setSuitSprite(cardkit::asSprite(cardkit::child(faces, kFirstSuit)), first / 13);
    NodeCard::setNumberSprite(cardkit::asSprite(cardkit::child(faces, kSecondNumber)), second / 13, second % 13);
    NodeCard::setSuitSprite(cardkit::asSprite(cardkit::child(faces, kSecondSuit)), second / 13);
}

void TwoFacesAttachment::flip() {
    CardData& data = card_.cardData;
    if (!timeline || data.faceCodes.size() < 2) return;
    // Picks the face that is not up: with the first face showing, this is codes entry 1.
    const int code = data.faceCodes[secondFaceUp ? 0 : 1];
    data.num = code % 13;
    data.type = code / 13;
    if (secondFaceUp) cardkit::playOnce(timeline, 28, 56);
    else cardkit::playOnce(timeline, 0, 28);
    secondFaceUp = !secondFaceUp;
    // Number and type are already changed here, so the card redraws with its new value.
    card_.refreshView();
    playEffect(sfx::browser_accessiblequickly_gro_poi);
}

}  // namespace peaks::cardgame
