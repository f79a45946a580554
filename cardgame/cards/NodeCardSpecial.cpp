#include "cardgame/cards/NodeCardSpecial.h"

#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/CardSkeleton.h"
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

// The number of cards an add-cards card gives, as a gold number; none below 1.
void showAddNumber(engine::Sprite* sprite, int num) {
    if (!sprite) return;
    sprite->setVisible(num >= 1);
    if (num >= 1) sprite->setSpriteFrame("costume/num" + std::to_string(num) + ".png");
}

}  // namespace

// --- Cards that are their layout ---

void NodeCardSpecial::initComposition() {
    loadKindComposition();
    cardkit::pose(timeline, 0);
    facePanel = getFacePanel();
}

void NodeCardSpecial::turnFront() {
    if (kind && kind->turnsUp && coverIds.empty()) cardkit::playOnce(timeline, 0, 20);
}

void NodeCardSpecial::refreshView() {
    if (kind && kind->baseOverlays) NodeCard::refreshView();
}

void NodeCardMagnet::initComposition() {
    NodeCardSpecial::initComposition();
    magnetPicture = cardkit::child(facePanel, kPicture);
    magnetGlow = cardkit::child(magnetPicture, kGlow);
    if (magnetGlow) magnetGlow->setVisible(false);
}

void NodeCardMole::initComposition() {
    NodeCardSpecial::initComposition();
    CardSkeleton* mole =
        CardSkeleton::create("the_second/the_fossil/mole.skel", "the_second/the_fossil/mole.atlas", 1.0f);
    mole->setAnimation("mole_1", true);
    mole->setPosition(25, 115);
    moleSkeleton = mole;
    if (facePanel) facePanel->addChild(mole, 0, "mole");
    else addChild(mole, 0, "mole");
}

// --- Cards that add cards to the stock ---

void NodeCardAddNum::initComposition() {
    loadKindComposition();
    cardkit::pose(timeline, 0);
    numberSprite = cardkit::asSprite(cardkit::path(layoutRoot, {kContainer, kAddFace, kNumberImage}));
}

void NodeCardAddNum::refreshView() {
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
    const int r = engine::rand() % 6 + 1;
    cardData.num = r;
    diceValue = r;
    refreshView();
}

void NodeCardAddRand::refreshView() {
    if (cardData.type != CardType::AddRand) return;
    if (diceSprite && diceValue >= 1 && diceValue <= 6)
        diceSprite->setSpriteFrame("costume/redice" + std::to_string(diceValue) + ".png");
    showAddNumber(numberSprite, cardData.num);
}

void NodeCardAdd3::initComposition() {
    loadKindComposition();
    cardkit::playLoop(timeline, 430, 550);
    facePanel = getFacePanel();
}

void NodeCardAdd3::turnFront() { cardkit::playLoop(timeline, 430, 550); }

void NodeCardAdd3::refreshView() {
    if (cardData.type == CardType::Add3) cardkit::playLoop(timeline, 430, 550);
}

void NodeCardAdd3::playLeaveAnimation() {
    using namespace engine;
    if (touchButton) touchButton->setEnabled(false);
    playEffect(sfx::browser_accessiblequickly_fil_instead);
    setLocalZOrder(60);
    auto* burst = CallFunc::create([this] {
        cardkit::playOnce(timeline, 270, 425);
        Node* fly = cardkit::loadLayout(pool::add3_fly_csb);
        if (!fly) return;
        ActionTimeline* flyTimeline = cardkit::runTimeline(fly, pool::add3_fly_csb);
        fly->setVisible(false);
        fly->setScale(0.5f);
        addChild(fly);
        fly->runAction(Sequence::create(DelayTime::create(0.5f), Show::create(), CallFunc::create([this, flyTimeline] {
                                            if (Node* special = cardkit::loadLayout(pool::special_card_csb)) addChild(special);
                                            cardkit::playOnce(flyTimeline, 0, 130);
                                        }),
                                        DelayTime::create(2.1666667f), RemoveSelf::create()));
    });
    runAction(Sequence::create(Spawn::create(ScaleTo::create(0.5f, 1.3f), MoveTo::create(0.5f, Vec2(0, 0)),
                                             RotateTo::create(0.5f, 0.0f)),
                               burst, DelayTime::create(2.1833334f), RemoveSelf::create()));
}

}  // namespace peaks::cardgame
