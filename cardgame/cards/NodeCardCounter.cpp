#include "cardgame/cards/NodeCardCounter.h"

#include <cstdlib>

#include "cardgame/cards/CardNodeKit.h"
#include "core/StringPool.h"
#include "engine/base/RandomSource.h"
#include "engine/sprites/Sprite.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

namespace {
constexpr PoolSlot kContainer = pool::container, kAmountText = pool::bitmap_amount,
                   kTumblerCounter = pool::tumbler_counter;
constexpr PoolSlot kTumblerBlackLayout = pool::tumbler_black_csb, kTumblerRedLayout = pool::tumbler_red_csb;
constexpr PoolSlot kBottleLayout = pool::bottle_csb, kBottleHolder = pool::bottle_holder, kLiquid = pool::bottle_liquid,
                   kLiquidLayout = pool::liquid_csb;
constexpr PoolSlot kPicture = pool::picture, kSuit = pool::card_suit;
constexpr PoolSlot kSunnyLayout = pool::sun_csb, kSunnyTopLayout = pool::sun_top_csb;
}  // namespace

// --- Tumblers ---

void NodeCardTumbler::composeTumbler(PoolSlot layoutSlot, int type) {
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
