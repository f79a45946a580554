#include "cardgame/cards/NodeCardSpecial.h"

#include <cstdlib>

#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/CardSkeleton.h"
#include "engine/base/RandomSource.h"
#include "engine/sprites/Sprite.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

namespace {

constexpr PoolSlot kContainer = pool::container, kFacePanel = pool::face_panel, kAddFace = pool::card_back,
                   kNumberImage = pool::number_image;
constexpr PoolSlot kDiceNumberHolder = pool::dice_number, kDiceImage = pool::dice_face, kPicture = pool::picture,
                   kGlow = pool::labels_under;
constexpr PoolSlot kWildLayout = pool::wild_csb, kAddNumLayout = pool::add_num_csb, kAddRandLayout = pool::dice_csb,
                   kVolcanoLayout = pool::volcano_csb;
constexpr PoolSlot kMagnetRedLayout = pool::magnet_red_csb, kMagnetBlackLayout = pool::magnet_black_csb,
                   kAdd3Layout = pool::add3_csb;
constexpr PoolSlot kMoleRemoveLayout = pool::mole_remover_csb, kMoleLayout = pool::mole_csb,
                   kWindmillLayout = pool::windmill_csb;
constexpr PoolSlot kWildRedLayout = pool::wild_red_csb, kWildBlackLayout = pool::wild_black_csb;

// The number of cards an add-cards card gives, as a gold number; none below 1.
void showAddNumber(engine::Sprite* sprite, int num) {
    if (!sprite) return;
    sprite->setVisible(num >= 1);
    if (num >= 1) sprite->setSpriteFrame("costume/num" + std::to_string(num) + ".png");
}

}  // namespace

void NodeCardFaceUp::turnFront() {
    if (coverIds.empty()) cardkit::playOnce(timeline, 0, 20);
}

// --- Wild cards ---

void NodeCardWild::initComposition() {
    loadComposition(kWildLayout);
    cardkit::pose(timeline, 0);
    cardData.type = CardType::Wild;
}

void NodeCardWild::setCardData(CardData* data) {
    NodeCard::setCardData(data);
    cardData.type = CardType::Wild;
}

void NodeCardWildRed::initComposition() {
    loadComposition(kWildRedLayout);
    cardkit::pose(timeline, 0);
    cardData.type = CardType::WildRed;
}

void NodeCardWildRed::setCardData(CardData* data) {
    NodeCard::setCardData(data);
    cardData.type = CardType::WildRed;
}

void NodeCardWildBlack::initComposition() {
    loadComposition(kWildBlackLayout);
    cardkit::pose(timeline, 0);
    cardData.type = CardType::WildBlack;
}

void NodeCardWildBlack::setCardData(CardData* data) {
    NodeCard::setCardData(data);
    cardData.type = CardType::WildBlack;
}

// --- Cards that add cards to the stock ---

void NodeCardAddNum::initComposition() {
    loadComposition(kAddNumLayout);
    cardkit::pose(timeline, 0);
    numberSprite = cardkit::asSprite(cardkit::path(layoutRoot, {kContainer, kAddFace, kNumberImage}));
}

void NodeCardAddNum::refreshView() {
    if (cardData.type == CardType::AddNum) showAddNumber(numberSprite, cardData.num);
}

void NodeCardAddRand::initComposition() {
    loadComposition(kAddRandLayout);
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
    loadComposition(kAdd3Layout);
    cardkit::playLoop(timeline, 430, 550);
    facePanel = getFacePanel();
}

void NodeCardAdd3::setCardData(CardData* data) {
    NodeCard::setCardData(data);
    cardData.type = CardType::Add3;
}

void NodeCardAdd3::turnFront() { cardkit::playLoop(timeline, 430, 550); }

void NodeCardAdd3::refreshView() {
    if (cardData.type == CardType::Add3) cardkit::playLoop(timeline, 430, 550);
}

// --- Cards that act when tapped ---

void NodeCardVolcano::initComposition() {
    loadComposition(kVolcanoLayout);
    cardkit::pose(timeline, 0);
    facePanel = getFacePanel();
    cardData.type = CardType::Volcano;
}

void NodeCardVolcano::setCardData(CardData* data) {
    NodeCard::setCardData(data);
    cardData.type = CardType::Volcano;
}

void NodeCardMagnet::composeMagnet(PoolSlot layoutSlot) {
    loadComposition(layoutSlot);
    cardkit::pose(timeline, 0);
    facePanel = getFacePanel();
    magnetPicture = cardkit::child(facePanel, kPicture);
    magnetGlow = cardkit::child(magnetPicture, kGlow);
    if (magnetGlow) magnetGlow->setVisible(false);
}

void NodeCardMagnetRed::initComposition() { composeMagnet(kMagnetRedLayout); }
void NodeCardMagnetBlack::initComposition() { composeMagnet(kMagnetBlackLayout); }

void NodeCardMoleRemove::initComposition() {
    loadComposition(kMoleRemoveLayout);
    cardkit::pose(timeline, 0);
}

void NodeCardMole::initComposition() {
    loadComposition(kMoleLayout);
    cardkit::pose(timeline, 0);
    facePanel = getFacePanel();
    CardSkeleton* mole =
        CardSkeleton::create("the_second/the_fossil/mole.skel", "the_second/the_fossil/mole.atlas", 1.0f);
    mole->setAnimation("mole_1", true);
    mole->setPosition(25, 115);
    moleSkeleton = mole;
    if (facePanel) facePanel->addChild(mole, 0, "mole");
    else addChild(mole, 0, "mole");
}

void NodeCardWindmill::initComposition() {
    loadComposition(kWindmillLayout);
    cardkit::pose(timeline, 0);
    facePanel = getFacePanel();
}

}  // namespace peaks::cardgame
