#include "cardgame/cards/NodeCard.h"

#include <cstdlib>

#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/CardSkeleton.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RandomSource.h"
#include "engine/sprites/Sprite.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

using engine::CallFunc;
using engine::DelayTime;
using engine::FadeOut;
using engine::Node;
using engine::RemoveSelf;
using engine::ScaleTo;
using engine::Sequence;

namespace {

// Pool slots of the card layouts and their children.
constexpr PoolSlot kTouchButton = pool::touch_button;
constexpr PoolSlot kContainer = pool::container;
constexpr PoolSlot kFacePanel = pool::face_panel;
constexpr PoolSlot kSandglassName = pool::sandglass, kSandglassLayout = pool::sandglass_csb,
                   kSandglassHolder = pool::sandglass_holder, kSandglassText = pool::level_label;
constexpr PoolSlot kSnowLayout = pool::snow_csb, kSnowName = pool::snow, kAmountText = pool::bitmap_amount;
constexpr PoolSlot kIceLayout = pool::ice_csb, kIceName = pool::ice;
constexpr PoolSlot kTimerLayout = pool::timer_csb, kTimerName = pool::timer, kTimerHand = pool::scroll_view;
constexpr PoolSlot kLeavesLayout = pool::leaves_csb, kSharedOverlayName = pool::card_overlay, kLeafPrefix = pool::slot_;
constexpr PoolSlot kFacesLayout = pool::faces_csb, kFacesHolder = pool::scroll_view;
constexpr PoolSlot kFirstNumber = pool::first_face_number, kFirstSuit = pool::first_face_suit,
                   kSecondNumber = pool::second_face_number, kSecondSuit = pool::second_face_suit;
constexpr PoolSlot kCountdownLayout = pool::countdown_csb, kCountdownBox = pool::countdown_box,
                   kCountdownInner = pool::countdown_inner;
constexpr PoolSlot kFallingLeafLayout = pool::falling_leaf_csb, kFallingLeafPrefix = pool::marker_b;

const engine::Vec2 kOverlayCentre{44.5f, 67.5f};

bool validFaceCode(int code) { return code >= 0 && code <= 51; }

// Adds a new overlay from a layout file to the face panel under a pool-slot name.
Node* addOverlay(Node* panel, PoolSlot layoutSlot, PoolSlot nameSlot) {
    Node* node = cardkit::loadLayout(layoutSlot);
    if (!node) return nullptr;
    node->setName(getPoolString(nameSlot));
    node->setPosition(kOverlayCentre);
    panel->addChild(node);
    return node;
}

}  // namespace

bool NodeCard::init() {
    if (!Node::init()) return false;
    isMoving = false;
    secondFaceUp = false;
    hasKey = false;
    inPlace = true;
    countdownStart = 0;
    table = nullptr;
    snowNode = iceNode = timerNode = leavesNode = facesNode = countdownNode = countdownText = nullptr;
    snowTimeline = iceTimeline = facesTimeline = countdownTimeline = nullptr;
    return true;
}

void NodeCard::initComposition() {}
void NodeCard::turnFront() {}

void NodeCard::loadComposition(PoolSlot layoutSlot) {
    layoutRoot = cardkit::loadLayout(layoutSlot);
    if (!layoutRoot) return;
    addChild(layoutRoot);
    timeline = cardkit::runTimeline(layoutRoot, layoutSlot);
    touchButton = dynamic_cast<engine::ui::Button*>(cardkit::child(layoutRoot, kTouchButton));
    if (touchButton) {
        // The card shows no press look of its own; the table answers the tap.
        touchButton->setPressLookEnabled(false);
        touchButton->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButtonTouch(sender, type); });
    }
}

void NodeCard::loadKindComposition() {
    if (!kind) return;
    loadComposition(kind->layoutSlot);
    cardData.type = kind->shownType;
}

Node* NodeCard::getFacePanel() const { return cardkit::path(layoutRoot, {kContainer, kFacePanel}); }

void NodeCard::setCardData(CardData* data) {
    if (!data) return;
    // Words, position and lists; the lists are appended to what the copy already holds.
    const std::vector<int> oldCovers = cardData.coverIds;
    const std::vector<int> oldFaces = cardData.faceCodes;
    cardData = *data;
    cardData.coverIds = oldCovers;
    cardData.faceCodes = oldFaces;
    for (int id : data->coverIds) {
        cardData.coverIds.push_back(id);
        coverIds.push_back(id);
    }
    for (int code : data->faceCodes) cardData.faceCodes.push_back(code);
    if (cardData.faceCodes.size() >= 2) {
        // A damaged code would give the card a number its faces never show.
        for (size_t k = 0; k < 2; ++k)
            if (!validFaceCode(cardData.faceCodes[k])) cardData.faceCodes[k] = engine::rand() % 52;
        cardData.num = cardData.faceCodes[0] % 13;
        cardData.type = cardData.faceCodes[0] / 13;
    }
    if (kind) cardData.type = kind->shownType;
    refreshView();
}

void NodeCard::setNumberAndSuit(int number, int suit) {
    state_->setNumberAndSuit(number, suit);
    refreshView();
}

void NodeCard::playAnimation(CardAnimation animation) {
    static constexpr int kRanges[][2] = {{0, 20}, {30, 50}, {51, 70}, {74, 93}, {145, 170}, {200, 230}};
    const int a = static_cast<int>(animation);
    if (a < 0 || a > 5) return;
    cardkit::playOnce(timeline, kRanges[a][0], kRanges[a][1]);
}

void NodeCard::show(ShowType type) {
    static constexpr int kFrames[] = {20, 0, 145};
    const int s = static_cast<int>(type);
    if (s < 0 || s > 2) return;
    cardkit::pose(timeline, kFrames[s]);
}

void NodeCard::onButtonTouch(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::BEGAN || !coverIds.empty()) return;
    if (LayerCardTable* t = getTable()) t->onCardTapped(this);
}

LayerCardTable* NodeCard::getTable() {
    if (!table) table = dynamic_cast<LayerCardTable*>(getParent());
    return table;
}

std::string NodeCard::suitFrameName(int suit) { return "costume/type_" + std::to_string(suit + 1) + ".png"; }

std::string NodeCard::numberFrameName(int suit, int number) {
    return std::string(suit > 1 ? "costume/black_" : "costume/red_") + std::to_string(number + 1) + ".png";
}

void NodeCard::setSuitSprite(engine::Sprite* sprite, int suit) {
    if (sprite) sprite->setSpriteFrame(suitFrameName(suit));
}

void NodeCard::setNumberSprite(engine::Sprite* sprite, int suit, int number) {
    if (sprite) sprite->setSpriteFrame(numberFrameName(suit, number));
}

void NodeCard::removeOverlay(Node*& node) {
    if (node) node->removeFromParent();
    node = nullptr;
}

// --- Redraw ---

void NodeCard::refreshView() {
    refreshSandglass();
    Node* panel = getFacePanel();
    if (!panel) return;
    refreshSnow(panel);
    refreshIce(panel);
    refreshTimer(panel);
    refreshLeaves(panel);
    refreshFaces(panel);
    refreshCountdown(panel);
}

void NodeCard::refreshSandglass() {
    if (cardData.sandglass <= 0) return;
    Node* overlay = cardkit::child(this, kSandglassName);
    if (!overlay) {
        overlay = cardkit::loadLayout(kSandglassLayout);
        if (!overlay) return;
        overlay->setName(getPoolString(kSandglassName));
        overlay->setPosition(0, 0);
        addChild(overlay, 0);
        cardkit::pose(cardkit::runTimeline(overlay, kSandglassLayout), 0);
        if (Node* holder = cardkit::path(overlay, {kContainer, kSandglassHolder})) {
            CardSkeleton* sa = CardSkeleton::create("the_second/the_airconditioner/sandglass.skel",
                                                    "the_second/the_airconditioner/sandglass.atlas", 1.0f);
            sa->setAnimation("idle", true);
            holder->addChild(sa, 0, "sa");
        }
    }
    cardkit::setNumber(cardkit::path(overlay, {kContainer, kSandglassText}), cardData.sandglass);
}

void NodeCard::refreshSnow(Node* panel) {
    if (cardData.snow > 0) {
        if (!snowNode) {
            snowNode = addOverlay(panel, kSnowLayout, kSnowName);
            snowTimeline = cardkit::runTimeline(snowNode, kSnowLayout);
            cardkit::pose(snowTimeline, 0);
        }
        cardkit::setNumber(cardkit::path(snowNode, {kContainer, kAmountText}), cardData.snow);
    } else if (cardData.snow == 0) {
        removeOverlay(snowNode);
        snowTimeline = nullptr;
    }
}

void NodeCard::refreshIce(Node* panel) {
    if (cardData.ice > 0) {
        if (!iceNode) {
            iceNode = addOverlay(panel, kIceLayout, kIceName);
            iceTimeline = cardkit::runTimeline(iceNode, kIceLayout);
            cardkit::playLoop(iceTimeline, 25, 230);
        }
    } else if (cardData.ice == 0) {
        removeOverlay(iceNode);
        iceTimeline = nullptr;
    }
}

void NodeCard::refreshTimer(Node* panel) {
    if (cardData.wildMaker > 0) {
        if (timerNode) return;
        timerNode = addOverlay(panel, kTimerLayout, kTimerName);
        if (!timerNode) return;
        cardkit::playLoop(cardkit::runTimeline(timerNode, kTimerLayout), 0, 200);
        Node* hand = cardkit::path(timerNode, {kTimerHand, kContainer});
        const float seconds = static_cast<float>(cardData.wildMaker);
        // The bonus ends when the hand has run its way, whether or not a hand is drawn.
        Node* runner = hand ? hand : timerNode;
        auto* ends = CallFunc::create([this] { endTimedBonus(); });
        if (hand)
            runner->runAction(Sequence::create(engine::MoveTo::create(seconds, engine::Vec2(41, -64)), ends));
        else
            runner->runAction(Sequence::create(DelayTime::create(seconds), ends));
    } else if (cardData.wildMaker == 0) {
        removeOverlay(timerNode);
    }
}

void NodeCard::endTimedBonus() {
    cardData.wildMaker = 0;
    removeOverlay(timerNode);
    playEffect(sfx::browser_accessiblequickly_car_immutability);
    LayerCardTable::showEffect(this, "browser_accessiblequickly_jour_cotton.csb", 37, 0, 0.0f, 0.0f);
}

void NodeCard::refreshLeaves(Node* panel) {
    if (cardData.leaves > 0) {
        if (!leavesNode) {
            leavesNode = addOverlay(panel, kLeavesLayout, kSharedOverlayName);
            cardkit::playLoop(cardkit::runTimeline(leavesNode, kLeavesLayout), 0, 120);
        }
        showLeaves(cardData.leaves);
    } else if (cardData.leaves == 0) {
        removeOverlay(leavesNode);
    }
}

void NodeCard::showLeaves(int count) {
    Node* holder = cardkit::child(leavesNode, kContainer);
    for (int i = 0; i < 3; ++i)
        if (Node* leaf = cardkit::numbered(holder, kLeafPrefix, i)) leaf->setVisible(i < count);
}

void NodeCard::refreshFaces(Node* panel) {
    auto& codes = cardData.faceCodes;
    if (codes.size() < 2) return;
    for (size_t k = 0; k < 2; ++k)
        if (!validFaceCode(codes[k])) codes[k] = engine::rand() % 52;
    if (!facesNode) {
        facesNode = addOverlay(panel, kFacesLayout, kSharedOverlayName);
        if (!facesNode) return;
        secondFaceUp = false;
        facesTimeline = cardkit::runTimeline(facesNode, kFacesLayout);
        cardkit::pose(facesTimeline, 0);
    }
    Node* faces = cardkit::path(facesNode, {kContainer, kFacesHolder, kFacePanel});
    const int first = codes[0], second = codes[1];
    setNumberSprite(cardkit::asSprite(cardkit::child(faces, kFirstNumber)), first / 13, first % 13);
    setSuitSprite(cardkit::asSprite(cardkit::child(faces, kFirstSuit)), first / 13);
    setNumberSprite(cardkit::asSprite(cardkit::child(faces, kSecondNumber)), second / 13, second % 13);
    setSuitSprite(cardkit::asSprite(cardkit::child(faces, kSecondSuit)), second / 13);
}

void NodeCard::refreshCountdown(Node* panel) {
    if (cardData.countdown > 0) {
        if (!countdownNode) {
            countdownNode = addOverlay(panel, kCountdownLayout, kSharedOverlayName);
            countdownTimeline = cardkit::runTimeline(countdownNode, kCountdownLayout);
            cardkit::playLoop(countdownTimeline, 0, 60);
            Node* box = cardkit::path(countdownNode, {kContainer, kCountdownBox, kCountdownInner});
            countdownText = box ? box->getChildByName("Text") : nullptr;
        }
        cardkit::setNumber(countdownText, cardData.countdown);
        if (countdownStart < 1) countdownStart = cardData.countdown;
    } else if (cardData.countdown == 0) {
        removeOverlay(countdownNode);
        countdownTimeline = nullptr;
        countdownText = nullptr;
    }
}

// --- Steps the table calls ---

void NodeCard::flipFaces() {
    if (!facesTimeline || cardData.faceCodes.size() < 2) return;
    const int code = cardData.faceCodes[secondFaceUp ? 0 : 1];
    cardData.num = code % 13;
    cardData.type = code / 13;
    if (secondFaceUp) cardkit::playOnce(facesTimeline, 28, 56);
    else cardkit::playOnce(facesTimeline, 0, 28);
    secondFaceUp = !secondFaceUp;
    refreshView();
    playEffect(sfx::browser_accessiblequickly_gro_poi);
}

bool NodeCard::tickCountdown() {
    if (cardData.countdown < 1) return false;
    cardData.countdown -= 1;
    cardkit::setNumber(countdownText, cardData.countdown);
    playEffect(sfx::browser_accessiblequickly_lis_statement);
    if (cardData.countdown != 0) return false;
    cardData.countdown = countdownStart;
    cardkit::playOnce(countdownTimeline, 60, 120);
    if (countdownNode) {
        countdownNode->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] {
                                                      cardkit::setNumber(countdownText, cardData.countdown);
                                                      cardkit::playLoop(countdownTimeline, 0, 60);
                                                  })));
    }
    return true;
}

bool NodeCard::tickSnow() {
    if (cardData.snow < 1) return false;
    const bool last = cardData.snow == 1;
    cardData.snow -= 1;
    playEffect(sfx::browser_accessiblequickly_imp_uneasy);
    if (snowNode) {
        cardkit::playOnce(snowTimeline, 0, 60);
        Node* holder = cardkit::child(snowNode, kContainer);
        Node* runner = holder ? holder : snowNode;
        runner->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this, holder] {
                                               cardkit::setNumber(cardkit::child(holder, kAmountText), cardData.snow);
                                               if (cardData.snow != 0 || !snowNode) return;
                                               Node* snow = snowNode;
                                               snowTimeline = nullptr;
                                               snowNode = nullptr;
                                               snow->runAction(Sequence::create(FadeOut::create(0.3f),
                                                                                RemoveSelf::create()));
                                           })));
    }
    return last;
}

void NodeCard::tickSandglass() {
    if (cardData.sandglass < 1) return;
    cardData.sandglass -= 1;
    playEffect(cardData.sandglass < 1 ? sfx::browser_accessiblequickly_enc_process
                              : sfx::browser_accessiblequickly_par_re_direction);
    Node* overlay = cardkit::child(this, kSandglassName);
    Node* holder = cardkit::path(overlay, {kContainer, kSandglassHolder});
    auto* sa = dynamic_cast<CardSkeleton*>(holder ? holder->getChildByName("sa") : nullptr);
    if (sa) {
        sa->setAnimation("rotate", false);
        sa->setScale(1.0f);
        sa->stopAllActions();
        sa->runAction(Sequence::create(ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.5f, 1.0f)));
    }
    if (!holder) return;
    holder->stopAllActions();
    holder->runAction(Sequence::create(
        DelayTime::create(0.43333f), CallFunc::create([this, overlay] {
            Node* text = cardkit::path(overlay, {kContainer, kSandglassText});
            auto* fadeWhenEmpty = CallFunc::create([this, overlay] {
                if (cardData.sandglass == 0) overlay->runAction(Sequence::create(FadeOut::create(0.3f), RemoveSelf::create()));
            });
            if (text)
                text->runAction(Sequence::create(ScaleTo::create(0.2f, 1.3f), ScaleTo::create(0.2f, 1.0f), fadeWhenEmpty));
            else
                overlay->runAction(Sequence::create(DelayTime::create(0.4f), fadeWhenEmpty));
        }),
        DelayTime::create(0.4f), CallFunc::create([this, sa] {
            if (sa) sa->setAnimation("idle", true);
            refreshView();
        })));
}

void NodeCard::removeOneLeaf() {
    if (cardData.leaves < 1) return;
    cardData.leaves -= 1;
    ui::afterDelay(this, 0.3f, [this] {
        const int left = cardData.leaves;
        playEffect(sfx::browser_accessiblequickly_clo_teacher);
        if (Node* falling = cardkit::loadLayout(kFallingLeafLayout)) {
            for (int i = 0; i < 3; ++i)
                if (Node* leaf = cardkit::numbered(falling, kFallingLeafPrefix, i)) leaf->setVisible(i == left);
            cardkit::addForAWhile(this, falling, 1.6667f);
            if (engine::ActionTimeline* fall = cardkit::runTimeline(falling, kFallingLeafLayout))
                fall->gotoFrameAndPlay(0, false);
        }
        showLeaves(left);
    });
}

void NodeCard::clearIce() {
    if (cardData.ice < 1) return;
    cardData.ice = 0;
    if (iceTimeline && iceNode) {
        engine::ActionTimeline* ice = iceTimeline;
        iceNode->runAction(Sequence::create(DelayTime::create(0.3f),
                                            CallFunc::create([ice] { cardkit::playOnce(ice, 250, 275); }),
                                            DelayTime::create(0.5f), RemoveSelf::create()));
    }
    iceTimeline = nullptr;
    iceNode = nullptr;
}

void NodeCard::clearCountdown() {
    if (!countdownNode) return;
    playEffect(sfx::browser_accessiblequickly_hea_blow);
    cardkit::playOnce(countdownTimeline, 120, 150);
    ui::afterDelay(this, 0.5f, [this] {
        removeOverlay(countdownNode);
        countdownTimeline = nullptr;
        countdownText = nullptr;
        cardData.countdown = 0;
        countdownStart = 0;
    });
}

}  // namespace peaks::cardgame
