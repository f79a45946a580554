/*
 * Sets up the special cards, redraws them and plays the scenes in which they leave the table.
 * Shared behaviour follows the flags in the card's kind row, while the cards that add to the stock
 * build straight on NodeCard and show a number instead. The leaving scenes are chains of timed
 * actions, mostly starting with the same half-second flight to the middle. Most of them end by
 * removing the card, so a caller must not count on the node after that.
 */
#include "cardgame/cards/NodeCardSpecial.h"

#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/CardSkeleton.h"
#include "cardgame/cards/FrameNames.h"
#include "core/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RandomSource.h"
#include "engine/sprites/Sprite.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

namespace {

constexpr PoolSlot kContainer = pool::container, kAddFace = pool::card_back, kNumberImage = pool::number_image;
constexpr PoolSlot kDiceNumberHolder = pool::dice_number, kDiceImage = pool::dice_face, kPicture = pool::picture, kGlow = pool::labels_under;

// Built with the program: an add-cards card counting down as it pays builds no name.
const FrameNames kAddNumbers("costume/num", 1, 20), kDiceFaces("costume/redice", 1, 6);

// The number of cards an add-cards card gives, as a gold number; none below 1.
void showAddNumber(engine::Sprite* sprite, int num) {
    if (!sprite) return;
    // A count of 0 hides the sprite, and the frame is looked up only from 1 on, where the names
    // begin.
    sprite->setVisible(num >= 1);
    if (num >= 1) sprite->setSpriteFrame(kAddNumbers[num]);
}

}  // namespace

// --- Cards that are their layout ---

void NodeCardSpecial::initComposition() {
    loadKindComposition();
    cardkit::pose(timeline, 0);
    facePanel = getFacePanel();
}

void NodeCardSpecial::turnFront() {
    // Without a kind row, without its turnsUp flag or with cards still on top, nothing plays.
    if (kind && kind->turnsUp && coverIds.empty()) cardkit::playOnce(timeline, 0, 20);
}

void NodeCardSpecial::refreshView() {
    // Kinds without this flag get no attachment overlays, even if their data would call for some.
    if (kind && kind->baseOverlays) NodeCard::refreshView();
}

bool NodeCardSpecial::resetFieldsLike(const NodeCard& fresh) {
    if (!NodeCard::resetFieldsLike(fresh)) return false;
    // Found again from this card's own layout; the pointer in the fresh card leads into another
    // tree.
    facePanel = getFacePanel();
    return true;
}

void NodeCardSpecial::describeFields(std::string& out) const {
    NodeCard::describeFields(out);
    describePlaces(out, {facePanel});
}

void NodeCardMagnet::initComposition() {
    NodeCardSpecial::initComposition();
    magnetPicture = cardkit::child(facePanel, kPicture);
    magnetGlow = cardkit::child(magnetPicture, kGlow);
    // Stays hidden until the pull animation has brought the card to the middle.
    if (magnetGlow) magnetGlow->setVisible(false);
}

bool NodeCardMagnet::resetFieldsLike(const NodeCard& fresh) {
    if (!NodeCardSpecial::resetFieldsLike(fresh)) return false;
    // Needs the face panel that the base call has just found, so the order matters.
    magnetPicture = cardkit::child(facePanel, kPicture);
    magnetGlow = cardkit::child(magnetPicture, kGlow);
    return true;
}

void NodeCardMagnet::describeFields(std::string& out) const {
    NodeCardSpecial::describeFields(out);
    describePlaces(out, {magnetPicture, magnetGlow});
}

namespace {

using namespace engine;

// The flight every leaving special card starts with: to the middle of the table, upright and larger.
Spawn* toTheMiddle() {
    // The three actions run side by side, so the flight takes 0.5 s in all. The target is (0, 0)
    // in the coordinates of the card's parent.
    return Spawn::create(ScaleTo::create(0.5f, 1.3f), MoveTo::create(0.5f, Vec2(0, 0)), RotateTo::create(0.5f, 0.0f));
}

// One jolt of the face 0.05 s from now, on a carrier node that goes with it.
void joltOnce(Node* card, Node* face) {
    if (!face) return;
    Node* carrier = Node::create();
    card->addChild(carrier);
    carrier->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create([face] {
                                            // Ends whatever the face is still doing, so that no
                                            // older action moves it against the jolt. Each axis of
                                            // the target is a whole number from -3 to 2, as a
                                            // position in the face's parent and not as an offset
                                            // from where it stands.
                                            face->stopAllActions();
                                            const Vec2 to(static_cast<float>(engine::rand() % 6 - 3),
                                                          static_cast<float>(engine::rand() % 6 - 3));
                                            face->runAction(MoveTo::create(0.05f, to));
                                        }),
                                        RemoveSelf::create()));
}

// The face fades out and goes; with `card` the card goes with it.
void fadeFace(Node* face, Node* card) {
    if (!face) {
        // With no face to fade, the card still goes after the same 0.5 s, so the timing is equal
        // in both cases.
        if (card) card->runAction(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create()));
        return;
    }
    // Actions on the parent and on the face are stopped first, since an endless one would go on
    // during the fade.
    if (Node* parent = face->getParent()) parent->stopAllActions();
    face->stopAllActions();
    // With a card, the end of the fade removes the card and the face goes as part of it. Without
    // one, only the face is removed and the card node stays.
    if (card)
        face->runAction(Sequence::create(FadeOut::create(0.5f), CallFunc::create([card] { card->removeFromParent(); })));
    else
        face->runAction(Sequence::create(FadeOut::create(0.5f), RemoveSelf::create()));
}

}  // namespace

void NodeCardMagnet::playPullAnimation() {
    runAction(Sequence::create(toTheMiddle(), CallFunc::create([this] {
                                   // Tested when the flight ends, not when it starts, because
                                   // playLeaveAnimation may have cleared the pointers meanwhile.
                                   if (magnetGlow) {
                                       magnetGlow->setVisible(true);
                                       // Swings between opacity 128 and 255, one second for a full
                                       // round, until the node's actions are stopped or it is
                                       // removed.
                                       magnetGlow->runAction(RepeatForever::create(
                                           Sequence::create(FadeTo::create(0.5f, 128), FadeTo::create(0.5f, 255))));
                                   }
                                   // The turns of 5, -10 and 5 degrees add up to 0, so the picture
                                   // does not drift however often it repeats.
                                   if (magnetPicture)
                                       magnetPicture->runAction(RepeatForever::create(Sequence::create(
                                           RotateBy::create(0.1f, 5.0f), RotateBy::create(0.2f, -10.0f), RotateBy::create(0.1f, 5.0f))));
                                   joltOnce(this, facePanel);
                               })));
}

void NodeCardMagnet::playLeaveAnimation() {
    fadeFace(facePanel, nullptr);
    // Cleared at once although the fade still runs: the face is removed 0.5 s later together with
    // the picture and glow inside it, and these pointers must not outlive them.
    facePanel = nullptr;
    magnetPicture = nullptr;
    magnetGlow = nullptr;
}

// Leaves the card in the middle of the table; playFinishAnimation is what takes it away.
void NodeCardVolcano::playEruption() {
    runAction(Sequence::create(toTheMiddle(), CallFunc::create([this] { joltOnce(this, facePanel); })));
}

void NodeCardVolcano::playFinishAnimation() {
    // Ends a flight or a pending jolt call still queued on the card, so that only the fade is left
    // to run.
    stopAllActions();
    fadeFace(facePanel, this);
}

void NodeCardWindmill::playLeaveAnimation() {
    playEffect(sfx::browser_accessiblequickly_in__adadvertisement);
    runAction(Sequence::create(toTheMiddle(), CallFunc::create([this] {
                                   if (facePanel) facePanel->runAction(FadeOut::create(0.35f));
                                   if (Node* blow = cardkit::loadLayout(pool::windmill_blow_csb)) {
                                       addChild(blow);
                                       // 130 frames at 60 a second are the 2.1667 s after which
                                       // the blow removes itself. The card waits 2.1833 s, a frame
                                       // longer, and so goes after it.
                                       cardkit::playOnce(cardkit::runTimeline(blow, pool::windmill_blow_csb), 0, 130);
                                       blow->runAction(Sequence::create(DelayTime::create(2.1666667f), RemoveSelf::create()));
                                   }
                               }),
                               DelayTime::create(2.1833334f), RemoveSelf::create()));
}

void NodeCardMole::initComposition() {
    NodeCardSpecial::initComposition();
    CardSkeleton* mole =
        CardSkeleton::create("the_second/the_fossil/mole.skel", "the_second/the_fossil/mole.atlas", 1.0f);
    mole->setAnimation("mole_1", true);
    mole->setPosition(25, 115);
    moleSkeleton = mole;
    // On the face panel the mole moves and goes with the face; without a panel it hangs on the
    // card itself.
    if (facePanel) facePanel->addChild(mole, 0, "mole");
    else addChild(mole, 0, "mole");
}

void NodeCardMole::describeFields(std::string& out) const {
    NodeCardSpecial::describeFields(out);
    describePlaces(out, {moleSkeleton});
}

// --- Cards that add cards to the stock ---

void NodeCardAddNum::describeFields(std::string& out) const {
    NodeCard::describeFields(out);
    describePlaces(out, {numberSprite});
}

bool NodeCardAddRand::resetFieldsLike(const NodeCard& fresh) {
    if (!NodeCard::resetFieldsLike(fresh)) return false;
    // The rolled face is kept outside the model card, so the base reset does not cover it.
    diceValue = static_cast<const NodeCardAddRand&>(fresh).diceValue;
    return true;
}

void NodeCardAddRand::describeFields(std::string& out) const {
    NodeCard::describeFields(out);
    out += "dice=" + std::to_string(diceValue);
    describePlaces(out, {facePanel, numberSprite, diceSprite});
}

void NodeCardAdd3::describeFields(std::string& out) const {
    NodeCard::describeFields(out);
    describePlaces(out, {facePanel});
}

void NodeCardAddNum::initComposition() {
    loadKindComposition();
    cardkit::pose(timeline, 0);
    numberSprite = cardkit::asSprite(cardkit::path(layoutRoot, {kContainer, kAddFace, kNumberImage}));
}

void NodeCardAddNum::refreshView() {
    // For another type the sprite stays as it was. As the count falls, 3 shows the third number
    // frame and 0 shows none.
    if (cardData.type == CardType::AddNum) showAddNumber(numberSprite, cardData.num);
}

void NodeCardAddRand::initComposition() {
    loadKindComposition();
    cardkit::pose(timeline, 0);
    facePanel = cardkit::path(layoutRoot, {kContainer, kAddFace});
    numberSprite = cardkit::asSprite(cardkit::path(facePanel, {kDiceNumberHolder, kNumberImage}));
    diceSprite = cardkit::asSprite(cardkit::child(facePanel, kDiceImage));
}

void NodeCardAddRand::setCardData(CardData* data) {
    NodeCard::setCardData(data);
    // Rolled after the base call, which would otherwise overwrite the number with the one from
    // data. The roll is 1..6 and needs a redraw of its own, because the base has already drawn the
    // old value.
    const int r = engine::rand() % 6 + 1;
    cardData.num = r;
    // Kept apart from cardData.num: after a roll of 4, should the number fall to 2, the die still
    // shows 4.
    diceValue = r;
    refreshView();
}

void NodeCardAddRand::refreshView() {
    if (cardData.type != CardType::AddRand) return;
    // The table holds faces 1 to 6 only; with any other value the die keeps its picture.
    if (diceSprite && diceValue >= 1 && diceValue <= 6)
        diceSprite->setSpriteFrame(kDiceFaces[diceValue]);
    showAddNumber(numberSprite, cardData.num);
}

void NodeCardAdd3::initComposition() {
    loadKindComposition();
    cardkit::playLoop(timeline, 430, 550);
    facePanel = getFacePanel();
}

// This card has no turn from back to front. Turning and redrawing both ask for the idle loop of
// initComposition again.
void NodeCardAdd3::turnFront() { cardkit::playLoop(timeline, 430, 550); }

void NodeCardAdd3::refreshView() {
    if (cardData.type == CardType::Add3) cardkit::playLoop(timeline, 430, 550);
}

void NodeCardAdd3::playLeaveAnimation() {
    using namespace engine;
    // Switched off first, so that the button takes no tap during the 2.7 s in which the card
    // leaves.
    if (touchButton) touchButton->setEnabled(false);
    playEffect(sfx::browser_accessiblequickly_fil_instead);
    setLocalZOrder(60);
    // Only built here; it runs once the flight at the end of this method is over.
    auto* burst = CallFunc::create([this] {
        cardkit::playOnce(timeline, 270, 425);
        Node* fly = cardkit::loadLayout(pool::add3_fly_csb);
        // If the layout does not load, just the flying part is dropped; the card still plays its
        // burst and leaves.
        if (!fly) return;
        ActionTimeline* flyTimeline = cardkit::runTimeline(fly, pool::add3_fly_csb);
        // Hidden until Show runs half a second later, so the fly does not appear before its
        // animation starts.
        fly->setVisible(false);
        fly->setScale(0.5f);
        addChild(fly);
        fly->runAction(Sequence::create(DelayTime::create(0.5f), Show::create(), CallFunc::create([this, flyTimeline] {
                                            // Added to the card and not to the fly, so it stays
                                            // until the card itself is removed.
                                            if (Node* special = cardkit::loadLayout(pool::special_card_csb)) addChild(special);
                                            cardkit::playOnce(flyTimeline, 0, 130);
                                        }),
                                        DelayTime::create(2.1666667f), RemoveSelf::create()));
    });
    // The flight, the burst and the wait run one after another: 0.5 + 2.1833 s, then the card
    // removes itself and its children with it.
    runAction(Sequence::create(Spawn::create(ScaleTo::create(0.5f, 1.3f), MoveTo::create(0.5f, Vec2(0, 0)),
                                             RotateTo::create(0.5f, 0.0f)),
                               burst, DelayTime::create(2.1833334f), RemoveSelf::create()));
}

}  // namespace peaks::cardgame
