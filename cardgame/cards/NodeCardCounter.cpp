/*
 * Shows three cards that count, and plays a timed animation for each change. The tumbler and the
 * sun keep their count in cardData, the bottle keeps its fills in the node itself. Loading the
 * layout must come first, since it finds the text, sprite and timeline pointers that the later
 * calls use. A move changes the count at once and the picture follows in delayed callbacks, so for
 * a short time the count is ahead of what the player sees.
 */
#include "cardgame/cards/NodeCardCounter.h"

#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RandomSource.h"
#include "engine/sprites/Sprite.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

namespace {
constexpr PoolSlot kContainer = pool::container, kAmountText = pool::bitmap_amount, kTumblerCounter = pool::tumbler_counter;
constexpr PoolSlot kBottleHolder = pool::bottle_holder, kLiquid = pool::bottle_liquid, kLiquidLayout = pool::liquid_csb;
constexpr PoolSlot kPicture = pool::picture, kSuit = pool::card_suit;
constexpr PoolSlot kSunnyTopLayout = pool::sun_top_csb;
}  // namespace

// --- Tumblers ---

void NodeCardTumbler::initComposition() {
    loadKindComposition();
    cardkit::playLoop(timeline, 0, 120);
    facePanel = getFacePanel();
    countText = cardkit::path(layoutRoot, {kContainer, kTumblerCounter, kAmountText});
}

void NodeCardTumbler::describeFields(std::string& out) const {
    NodeCard::describeFields(out);
    describePlaces(out, {facePanel, countText});
}

void NodeCardTumbler::refreshView() { cardkit::setNumber(countText, cardData.tumbler); }

// The steps run on a child node of their own that removes itself at the end, apart from the
// actions of the card. The new number shows 0.25 + 0.43 s after the count has dropped.
void NodeCardTumbler::catchCard() {
    using namespace engine;
    // Stops the count at 0: a call on an empty tumbler changes and plays nothing.
    if (cardData.tumbler < 1) return;
    cardData.tumbler -= 1;
    const bool black = cardData.type == kTumblerBlackType;
    Node* steps = Node::create();
    addChild(steps);
    steps->runAction(Sequence::create(
        DelayTime::create(0.25f), CallFunc::create([this, black] {
            // Reads the count when the delay is over, not when the card was caught, so a further
            // catch made meanwhile is already included.
            playEffect(cardData.tumbler < 1 ? sfx::browser_accessiblequickly_vir_maintaining
                                            : sfx::browser_accessiblequickly_alm_busstop);
            // Frames 130..156 last 26/60 s at 60 frames a second, which is the 0.4333 s delay
            // before the next step.
            cardkit::playOnce(timeline, 130, 156);
            if (LayerCardTable* table = getTable())
                table->showEffect(getParent(),
                                  black ? "browser_accessiblequickly_jour_away.csb" : "browser_accessiblequickly_jour_cake.csb", 90,
                                  100, getPositionX(), getPositionY());
        }),
        DelayTime::create(0.43333334f), CallFunc::create([this] {
            refreshView();
            cardkit::playLoop(timeline, 0, 120);
            // Comes after the idle loop has been started on the same timeline, so that an empty
            // tumbler goes on to its closing frames.
            if (cardData.tumbler == 0) cardkit::playOnce(timeline, 160, 198);
        }),
        RemoveSelf::create()));
}

// --- Bottle ---

void NodeCardBottle::initComposition() {
    loadKindComposition();
    cardkit::pose(timeline, 10);
    facePanel = getFacePanel();
    engine::Node* liquid = cardkit::path(facePanel, {kBottleHolder, kLiquid});
    // The liquid has a timeline apart from the card's, so it keeps moving while the card's
    // timeline plays a fill.
    liquidTimeline = cardkit::runTimeline(liquid, kLiquidLayout);
    cardkit::playLoop(liquidTimeline, 0, 120);
    suitSprite = cardkit::asSprite(cardkit::path(liquid, {kPicture, kSuit}));
    wantedSuit = 0;
    fillCount = 0;
}

void NodeCardBottle::setCardData(CardData* data) {
    // Drawn before the base call, whose redraw already needs the new suit. The result is 0, 1 or
    // 2; suit 3 is never asked for.
    wantedSuit = engine::rand() % 3;
    setSuitSprite(suitSprite, wantedSuit);
    NodeCard::setCardData(data);
}

bool NodeCardBottle::resetFieldsLike(const NodeCard& fresh) {
    if (!NodeCard::resetFieldsLike(fresh)) return false;
    const auto& bottle = static_cast<const NodeCardBottle&>(fresh);
    // Looked up in this card's own tree, because the pointer in the fresh card belongs to another
    // node. The plain numbers below can simply be copied.
    liquidTimeline = cardkit::timelineOf(cardkit::path(facePanel, {kBottleHolder, kLiquid}));
    wantedSuit = bottle.wantedSuit;
    fillCount = bottle.fillCount;
    return true;
}

void NodeCardBottle::describeFields(std::string& out) const {
    NodeCard::describeFields(out);
    // Gives for example "suit=2 fills=1 liquid=1(its own)". The last part appears only when the
    // stored timeline is the one found on this card's liquid.
    out += "suit=" + std::to_string(wantedSuit) + " fills=" + std::to_string(fillCount) +
           " liquid=" + std::to_string(liquidTimeline != nullptr);
    out += liquidTimeline && liquidTimeline == cardkit::timelineOf(cardkit::path(facePanel, {kBottleHolder, kLiquid}))
               ? "(its own)"
               : "";
    describePlaces(out, {facePanel, suitSprite});
}

void NodeCardBottle::refreshView() { setSuitSprite(suitSprite, wantedSuit); }

// fillCount is the step reached: 0, 1 and 2 each play their own frames, and from 3 on a call does
// nothing and returns false. True comes back as soon as the third fill starts, while the node
// stays until its animation is over.
bool NodeCardBottle::fillBottle() {
    using namespace engine;
    // Each of the first two fills asks for a new suit once its liquid has settled.
    auto nextSuit = [this](int from, int to) {
        // 0.3667 s is the 22 frames of the fill (10..32 or 170..192) at 60 a second. Until then
        // isWantedSuit still answers for the old suit, and the new draw may give the same suit
        // again.
        runAction(Sequence::create(DelayTime::create(0.36666667f), CallFunc::create([this, from, to] {
                                       cardkit::playOnce(timeline, from, to);
                                       wantedSuit = engine::rand() % 3;
                                       refreshView();
                                   })));
    };
    switch (fillCount) {
        case 0:
            fillCount = 1;
            cardkit::playOnce(timeline, 10, 32);
            nextSuit(32, 169);
            return false;
        case 1:
            fillCount = 2;
            cardkit::playOnce(timeline, 170, 192);
            nextSuit(193, 409);
            return false;
        case 2:
            fillCount = 3;
            cardkit::playOnce(timeline, 410, 549);
            runAction(Sequence::create(DelayTime::create(kFullSeconds), RemoveSelf::create()));
            return true;
        default:
            return false;
    }
}

// --- Sun ---

void NodeCardSunny::initComposition() {
    loadKindComposition();
    cardkit::pose(timeline, 0);
    facePanel = getFacePanel();
    countText = cardkit::path(layoutRoot, {kContainer, kAmountText});
    if (engine::Node* top = cardkit::loadLayout(kSunnyTopLayout)) {
        // tickSun finds this node by its name to remove it on the last tick; no member points to
        // it.
        top->setName("top");
        addChild(top);
        cardkit::playLoop(cardkit::runTimeline(top, kSunnyTopLayout), 0, 1160);
    }
}

void NodeCardSunny::describeFields(std::string& out) const {
    NodeCard::describeFields(out);
    describePlaces(out, {facePanel, countText});
}

void NodeCardSunny::tickSun() {
    using namespace engine;
    if (cardData.sun < 1) return;
    // Taken before the count drops and copied into the callback. With sun at 2 the tick shows 1
    // and ends there; with sun at 1 it shows 0, removes the top and plays 55..255.
    const bool lastTick = cardData.sun == 1;
    cardData.sun -= 1;
    playEffect(cardData.sun < 1 ? sfx::browser_accessiblequickly_eve_gui : sfx::browser_accessiblequickly_bos_examination);
    cardkit::playOnce(timeline, 0, 50);
    runAction(Sequence::create(DelayTime::create(0.8333333f), CallFunc::create([this, lastTick] {
                                   cardkit::setNumber(countText, cardData.sun);
                                   if (!lastTick) return;
                                   if (Node* top = getChildByName("top")) top->removeFromParent();
                                   cardkit::playOnce(timeline, 55, 255);
                               })));
}

void NodeCardSunny::refreshView() {
    // Cleared before the base redraw, so the overlays are drawn from a card without a sandglass.
    cardData.sandglass = 0;
    NodeCard::refreshView();
    cardkit::setNumber(countText, cardData.sun);
}

}  // namespace peaks::cardgame
