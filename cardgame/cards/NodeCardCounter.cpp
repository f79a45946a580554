#include "cardgame/cards/NodeCardCounter.h"

#include <cstdlib>

#include "cardgame/cards/CardNodeKit.h"
#include "core/StringPool.h"
#include "engine/base/RandomSource.h"
#include "engine/sprites/Sprite.h"

namespace peaks::cardgame {

namespace {
constexpr int kContainer = 119, kAmountText = 141, kTumblerCounter = 2432;
constexpr int kTumblerBlackLayout = 2427, kTumblerRedLayout = 2434;
constexpr int kBottleLayout = 2441, kBottleHolder = 2446, kLiquid = 2447, kLiquidLayout = 2448;
constexpr int kPicture = 175, kSuit = 2263;
constexpr int kSunnyLayout = 2419, kSunnyTopLayout = 2425;
}  // namespace

// --- Tumblers ---

void NodeCardTumbler::composeTumbler(int layoutSlot, int type) {
    loadComposition(layoutSlot);
    cardkit::playLoop(timeline, 0, 120);
    typeWord = type;
    cardData.type = type;
    facePanel = getFacePanel();
    countText = cardkit::path(layoutRoot, {kContainer, kTumblerCounter, kAmountText});
}

void NodeCardTumblerBlack::initComposition() { composeTumbler(kTumblerBlackLayout, kTumblerBlackType); }
void NodeCardTumblerRed::initComposition() { composeTumbler(kTumblerRedLayout, kTumblerRedType); }

void NodeCardTumbler::setCardData(CardData* data) {
    NodeCard::setCardData(data);
    cardData.type = typeWord;
}

void NodeCardTumbler::refreshView() { cardkit::setNumber(countText, cardData.tumbler); }

// --- Bottle ---

void NodeCardBottle::initComposition() {
    loadComposition(kBottleLayout);
    cardkit::pose(timeline, 10);
    cardData.type = CardType::Bottle;
    facePanel = getFacePanel();
    engine::Node* liquid = cardkit::path(facePanel, {kBottleHolder, kLiquid});
    liquidTimeline = cardkit::runTimeline(liquid, kLiquidLayout);
    cardkit::playLoop(liquidTimeline, 0, 120);
    suitSprite = cardkit::asSprite(cardkit::path(liquid, {kPicture, kSuit}));
    wantedSuit = engine::rand() % 3;
    fillCount = 0;
    setSuitSprite(suitSprite, wantedSuit);
}

void NodeCardBottle::setCardData(CardData* data) {
    NodeCard::setCardData(data);
    cardData.type = CardType::Bottle;
}

void NodeCardBottle::refreshView() { setSuitSprite(suitSprite, wantedSuit); }

// --- Sun ---

void NodeCardSunny::initComposition() {
    loadComposition(kSunnyLayout);
    cardkit::pose(timeline, 0);
    cardData.type = CardType::Sunny;
    facePanel = getFacePanel();
    countText = cardkit::path(layoutRoot, {kContainer, kAmountText});
    if (engine::Node* top = cardkit::loadLayout(kSunnyTopLayout)) {
        top->setName("top");
        addChild(top);
        cardkit::playLoop(cardkit::runTimeline(top, kSunnyTopLayout), 0, 1160);
    }
}

void NodeCardSunny::setCardData(CardData* data) {
    NodeCard::setCardData(data);
    cardData.type = CardType::Sunny;
}

void NodeCardSunny::refreshView() {
    cardData.sandglass = 0;
    NodeCard::refreshView();
    cardkit::setNumber(countText, cardData.sun);
}

}  // namespace peaks::cardgame
