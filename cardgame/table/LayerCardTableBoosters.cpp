// Boosters: the pre-level ones chosen on the level-start popup (or won there by a video), played
// when the first desk has been dealt, and the in-level wild card and reward cards.
#include <algorithm>
#include <cmath>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/NodeCardSpecial.h"
#include "cardgame/levelstart/ItemPlayBooster.h"
#include "cardgame/levelstart/LayerPlayLevel.h"
#include "cardgame/model/BoosterTargets.h"
#include "cardgame/scene/LayerGame.h"
#include "cardgame/table/CardFactory.h"
#include "cardgame/table/CardOps.h"
#include "cardgame/table/LayerCardTable.h"
#include "cardgame/table/TableMotion.h"
#include "core/ActionHelpers.h"
#include "core/GameItem.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/Utils.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RandomSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

using namespace engine;

namespace {

// Plays boosters on the card table: those chosen or won before the level run one after another,
// while the wild and the reward cards fly in on demand. startPreLevelBoosters adds up the seconds
// that each booster returns and starts the next one at that offset; applyVideoBooster ends the
// chain and opens input through unlockAfter. Model and nodes change at different moments, so
// several delayed steps look up a card's place again when they run. removing_ lists cards that a
// booster has picked but not yet taken off the table, and inPlace tells relayStock which stock
// cards have landed.
constexpr float kRemoveSeconds = 2.3f;
// Three legs of kWildLeg make 2.0 s, the moment the wild takes its target's place; the next
// booster starts just after it.
constexpr float kStartWildSeconds = 2.06f;
constexpr float kShapeSeconds = 1.5f;
// Gap between two removals. Three charges start at 0, 0.58 and 1.17 s and each card leaves the
// table 1.08 s after its start, the last one at 2.25 s, just inside kRemoveSeconds.
constexpr float kRemoveGap = 0.5833f;
constexpr float kRemoveEffectLastFrame = 70;
constexpr int kRemoveCharges = 3;
// One leg of the start wild's flight, and also the time a shape card shows itself before
// landShapeCard.
constexpr float kWildLeg = 2.0f / 3.0f;
constexpr float kWildFlight = 0.5f;
const Vec2 kStartWildAppearsAt{0.0f, 250.0f};
// The card timelines' frames of a booster's card as it appears: the start wild, the shape's two wilds.
constexpr int kStartWildFrames[] = {250, 330}, kShapeFrames[] = {250, 290};
// The dice booster's die is thrown by its card's frames 100..221 on a plain face.
constexpr int kDiceThrowFrames[] = {100, 221};
constexpr const char* kDiceBoosterFace = "costume/wind_pane.png";
constexpr const char* kStartWildParticles = "somebody/browser_accessiblequickly_tir_server.plist";
constexpr const char* kTrailName = "effect";

// Takes a chosen pre-level booster: its flag is cleared and one owned item is spent.
bool takeChosen(int item) {
    if (!LayerPlayLevel::selected(item)) return false;
    LayerPlayLevel::select(item, false);
    ItemPlayBooster::consumeBooster(item);
    return true;
}

// Sets nothing but the type, so the rest of the data keeps its defaults. The result can be null,
// which the callers test for.
NodeCard* makeSpecial(int type, const void* owner) {
    CardData data;
    data.type = type;
    return dealCardNode(data, owner);
}

}  // namespace

// Each chosen booster is spent up front, while its play waits for the sum of the times before it.
// With all chosen and a die of 4, the dice take 0.5 * 4 + 2.9 = 4.9 s, the start wild begins at
// 4.9, the shape at 6.96, and the remove or video step follows at 8.46.
void LayerCardTable::startPreLevelBoosters() {
    float t = 0.0f;
    if (takeChosen(kItemDiceBooster)) t = useDiceBooster();
    if (takeChosen(kItemStartWildBooster)) {
        useStartWildBooster(t);
        t += kStartWildSeconds;
    }
    if (takeChosen(kItemShapeBooster)) {
        useShapeBooster(t);
        t += kShapeSeconds;
    }
    // Taken here and not in the delayed step, so that it is spent together with the others; the
    // lambda carries the answer.
    const bool remove = takeChosen(kItemRemoveBooster);
    runAfter(t, [this, remove] {
        // With nothing chosen input is open by now; a second check could only open a lock that
        // a first move has taken meanwhile.
        if (!remove && LayerPlayLevel::choices().videoFinalBooster < 0) {
            applyVideoBooster();
            return;
        }
        if (remove) {
            // useRemoveBooster works the charges off by calling itself again, so one call serves
            // up to three cards.
            removeCharges = kRemoveCharges;
            useRemoveBooster();
        } else {
            applyVideoBooster();
        }
        // The removals end at 2.25 s, so a won booster comes after them. When none is left to
        // play, the call only opens input.
        runAfter(kRemoveSeconds, [this] { applyVideoBooster(); });
    });
}

// Plays the booster won by video, then opens input after its hold. With nothing won (-1) hold
// stays 0 and input opens at once, so this is also the plain end of the booster chain.
void LayerCardTable::applyVideoBooster() {
    int& won = LayerPlayLevel::choices().videoFinalBooster;
    const int booster = won;
    // won refers to the shared choices; clearing it before the booster plays makes a second call
    // find -1 instead of playing it again.
    won = -1;
    int hold = 0;
    switch (booster) {
        case kItemRemoveBooster:
            removeCharges = kRemoveCharges;
            hold = static_cast<int>(useRemoveBooster());
            break;
        case kItemStartWildBooster:
            useStartWildBooster(0.0f);
            hold = 2;
            break;
        case kItemDiceBooster: hold = static_cast<int>(useDiceBooster()); break;
        case kItemShapeBooster:
            useShapeBooster(0.0f);
            hold = 1;
            break;
        default: break;
    }
    unlockAfter(static_cast<float>(hold));
}

// The level's end is tested when the time is up, not when the unlock is ordered. isForbid is a
// flag and not a counter here: writing 0 opens input however many steps had set it.
void LayerCardTable::unlockAfter(float seconds) {
    // Whatever ended the level meanwhile keeps its lock.
    auto unlock = [this] {
        if (!levelOver_) LevelSession::get().isForbid = 0;
    };
    if (seconds <= 0.0f) unlock();
    else runAfter(seconds, unlock);
}

// Thirty moves of 1/12 s jitter the background for 2.5 s around its resting place, x from 630 to
// 649 and y from 350 to 369, with 80 added to x on a wide screen. A last step puts it back exactly
// on 640 (plus that shift), 360.
void LayerCardTable::shakeBackground() {
    auto* game = dynamic_cast<LayerGame*>(getParent());
    Node* background = game == nullptr ? nullptr : game->background;
    if (background == nullptr) return;
    const float shift = isWideScreen() ? 80.0f : 0.0f;
    const float step = 1.0f / 12.0f;
    for (int i = 0; i < 30; ++i) {
        runAfter(step * static_cast<float>(i), [background, shift, step] {
            // The shakes of successive removals overlap, so each step drops the move before it;
            // otherwise two moves would pull at the same node.
            background->stopAllActions();
            const Vec2 to(630.0f + static_cast<float>(engine::rand() % 20) + shift, 350.0f + static_cast<float>(engine::rand() % 20));
            background->runAction(MoveTo::create(step, to));
        });
    }
    runAfter(step * 30.0f, [background, shift] {
        background->stopAllActions();
        background->setPosition(640.0f + shift, 360.0f);
    });
}

// Removes one card and calls itself again after kRemoveGap, until the charges are used up or no
// candidate is found. With three charges the fourth call, at 1.75 s, returns at once and ends the
// chain.
float LayerCardTable::useRemoveBooster() {
    if (removeCharges < 1) return 0.0f;
    shakeBackground();
    // No candidate (an empty table included): the shake is all there is.
    TableCard* target = findBoosterCandidate(model_, false, removing_);
    NodeCard* card = nodeOf(target);
    if (card == nullptr) return kRemoveSeconds;
    removeCharges -= 1;
    // The card stays in the model until removeStep, 1.08 s from now, but the next search runs
    // after 0.58 s; this list tells that search which cards are already picked.
    removing_.push_back(target);
    cardops::setTouchEnabled(card, false);
    playEffect(sfx::browser_accessiblequickly_fri_iterate);
    showEffect(this, getPoolString(pool::boosters_video_rewards_c_csb), kRemoveEffectLastFrame, 99, card->getPositionX(),
               card->getPositionY());
    card->runAction(Sequence::create(DelayTime::create(0.3f), Spawn::create(FadeOut::create(0.5f), ScaleTo::create(0.5f, 1.2f)),
                                     Hide::create()));
    runAfter(kRemoveGap, [this] { useRemoveBooster(); });
    // The fade is over at 0.8 s, so the card is out of sight before it leaves the table.
    runAfter(kRemoveGap + 0.5f, [this, card] { removeStep(card); });
    return kRemoveSeconds;
}

// Ends one removal. The card may have left the table since it was picked, hence the test before
// removeTableCard. The node goes only after its state pointer has been used, and the cleared check
// comes last so that it sees the table without this card.
void LayerCardTable::removeStep(NodeCard* card) {
    const TableCard* state = card->state().get();
    removing_.erase(std::remove(removing_.begin(), removing_.end(), state), removing_.end());
    if (model_.isOnTable(state)) removeTableCard(card);
    forget(state);
    card->removeFromParent();
    checkTableCleared();
}

// Flies a wild onto a chosen card and lets takeOverWithWild swap the two. The target is searched
// for inside the delayed step, so it is picked from the table as the earlier boosters have left
// it.
float LayerCardTable::useStartWildBooster(float delay) {
    runAfter(delay, [this] {
        NodeCard* wild = makeSpecial(CardType::Wild, this);
        if (wild == nullptr) return;
        wild->origin = kOriginTable;
        cardops::setTouchEnabled(wild, false);
        wild->setPosition(kStartWildAppearsAt);
        addChild(wild, 100);
        cardkit::playOnce(wild->timeline, kStartWildFrames[0], kStartWildFrames[1]);
        TableCard* target = findBoosterCandidate(model_, true, removing_);
        NodeCard* targetNode = nodeOf(target);
        if (targetNode == nullptr) {
            // Nothing to turn: the wild goes again rather than lie on the table doing nothing.
            wild->runAction(Sequence::create(DelayTime::create(kWildLeg), FadeOut::create(0.5f), RemoveSelf::create()));
            return;
        }
        removing_.push_back(target);
        playEffect(sfx::browser_accessiblequickly_tas_multi_tasking);
        if (ParticleSystem* trail = addParticleEffect(wild, kStartWildParticles, Vec2(0, 0), Vec2(0.5f, 0.5f), 1.0f)) {
            trail->setName(kTrailName);
            trail->setLocalZOrder(100);
        }
        // Two legs of 0.67 s: to 0,0 and then onto the target while turning to its angle. The
        // trail goes at 1.33 s and the swap follows at 2.0 s, so the wild rests on the target for
        // the third leg.
        wild->runAction(Sequence::create(
            MoveTo::create(kWildLeg, Vec2(0, 0)),
            Spawn::create(RotateTo::create(kWildLeg, static_cast<float>(target->data.rotation)),
                          MoveTo::create(kWildLeg, targetNode->getPosition())),
            CallFunc::create([wild] { wild->removeChildByName(kTrailName); })));
        runAfter(kWildLeg * 3.0f, [this, wild, targetNode] { takeOverWithWild(wild, targetNode); });
    });
    return kStartWildSeconds;
}

// Puts the wild into the target's own slot of model_.table, so the table keeps its size and order.
// If the target has left the table meanwhile, the wild is dropped and the table stays as it is.
void LayerCardTable::takeOverWithWild(NodeCard* wild, NodeCard* target) {
    const auto& old = target->state();
    removing_.erase(std::remove(removing_.begin(), removing_.end(), old.get()), removing_.end());
    auto place = std::find(model_.table.begin(), model_.table.end(), old);
    if (place == model_.table.end()) {
        wild->removeFromParent();
        return;
    }
    // The copy keeps the old card's position, layer and rotation, and only the type changes.
    // Covers and key come from the live state, not from this data.
    CardData data = old->data;
    data.type = CardType::Wild;
    wild->cardData = data;
    wild->coverIds = old->covers;
    wild->hasKey = old->hasKey;
    wild->origin = kOriginTable;
    *place = wild->state();
    forget(old.get());
    // nodes_ is keyed by the state, so the old state's entry is dropped and the wild gets one
    // under its own.
    nodes_[wild->state().get()] = wild;
    wild->setLocalZOrder(data.zOrder);
    wild->setPosition(data.x, data.y);
    wild->refreshView();
    cardops::setTouchEnabled(wild, true);
    // Comes last because old is read from this node.
    target->removeFromParent();
}

// Shows the die, then hands it to countDownAddCards at 2.15 s. The time returned grows by half a
// second for each card thrown: 2 gives 3.9 s, 4 gives 4.9 s. If no dice card can be made it is 0,
// and the next booster starts at once.
float LayerCardTable::useDiceBooster() {
    playEffect(sfx::browser_accessiblequickly_far_although);
    NodeCard* card = makeSpecial(CardType::AddRand, this);
    auto* dice = dynamic_cast<NodeCardAddRand*>(card);
    if (dice == nullptr) return 0.0f;
    dice->origin = kOriginTable;
    cardops::setTouchEnabled(dice, false);
    dice->setPosition(0.0f, 0.0f);
    dice->setVisible(false);
    addChild(dice, 100);
    const int thrown = dice->cardData.num;
    if (auto* face = dynamic_cast<Sprite*>(dice->facePanel)) face->setSpriteFrame(kDiceBoosterFace);
    // The number of cards shows once the die has stopped.
    if (dice->numberSprite) dice->numberSprite->setVisible(false);
    // The card's own frames throw the die and let it settle on the face it threw.
    cardkit::playOnce(dice->timeline, kDiceThrowFrames[0], kDiceThrowFrames[1]);
    dice->runAction(Sequence::create(Show::create(), ScaleTo::create(0.3f, 1.5f)));
    // At 1.75 s the card is drawn anew from its data, in place of the plain face set above.
    runAfter(0.3f + 1.45f, [dice] { dice->refreshView(); });
    runAfter(0.3f + 1.45f + 0.4f, [this, dice] { countDownAddCards(dice); });
    return 0.5f * static_cast<float>(thrown) + 2.9f;
}

// Adds a red and a black wild to the stock. The second runs 0.2 s behind the first, so they land
// at 0.67 and 0.87 s, and the red one has its place before the black one picks.
float LayerCardTable::useShapeBooster(float delay) {
    runAfter(delay, [this] {
        // -1 means that no shape card has a place yet; landShapeCard then treats the next one as
        // the first.
        shapeFirstPos = -1;
        for (int k = 0; k < 2; ++k) {
            NodeCard* card = makeSpecial(k == 0 ? CardType::WildRed : CardType::WildBlack, this);
            if (card == nullptr) continue;
            card->origin = kOriginStock;
            card->setPosition(k == 0 ? 80.0f : -80.0f, 0.0f);
            card->setScale(1.3f);
            card->setVisible(false);
            // Keeps relayStock from dragging the card to a slot before it has landed.
            card->inPlace = false;
            show(card, 100);
            runAfter(0.2f * static_cast<float>(k), [card, k] {
                if (k == 0) playEffect(sfx::browser_accessiblequickly_ded_volatile);
                cardkit::playOnce(card->timeline, kShapeFrames[0], kShapeFrames[1]);
                card->setVisible(true);
            });
            runAfter(0.2f * static_cast<float>(k) + kWildLeg, [this, card, k] { landShapeCard(card, k); });
        }
    });
    return kShapeSeconds;
}

// Picks a place and inserts the card into the model at once; the node follows 0.3 s later. An
// empty stock leaves p at 0 and shapeFirstPos at -1, so the next card picks as the first.
void LayerCardTable::landShapeCard(NodeCard* card, int k) {
    auto& stock = model_.stock;
    const int n = static_cast<int>(stock.size());
    int p = 0;
    if (n > 0 && shapeFirstPos < 0) {
        // The first card goes into the front half, which is drawn sooner: 20 cards give 0 to 9. A
        // stock below three uses its whole range, since n / 2 is 0 for a single card and cannot be
        // a divisor.
        p = n < 3 ? engine::rand() % n : engine::rand() % (n / 2);
        shapeFirstPos = p;
    } else if (n > 0) {
        // The second card never comes before the first.
        p = shapeFirstPos < 1 ? 0 : shapeFirstPos + engine::rand() % std::max(n - shapeFirstPos, 1);
    }
    stock.insert(stock.begin() + p, card->state());
    // Makes room: landed cards slide to their new slots, while this card and any other still in
    // flight are left to their own actions.
    relayStock(card, 0.2f, true);
    card->setLocalZOrder(stockSlotZOrder(p));
    runAfter(0.3f, [this, card, k] {
        if (k == 0) playEffect(sfx::browser_accessiblequickly_ded_volatile);
        // Looked up again because the second card is inserted 0.2 s after the first, inside this
        // 0.3 s wait, and can push the first one along.
        const auto at = std::find(model_.stock.begin(), model_.stock.end(), card->state());
        const int slot = static_cast<int>(at - model_.stock.begin());
        card->runAction(Spawn::create(ScaleTo::create(0.8f, 1.0f), MoveTo::create(0.8f, stockSlotPosition(slot)),
                                      RotateBy::create(0.8f, -360.0f)));
    });
    runAfter(0.3f + 0.85f, [this, card, k] {
        card->inPlace = true;
        // Once the second card has landed, the stock is snapped to its slots, upright and at full
        // size, which ends any leftover motion.
        if (k == 1) relayStock(nullptr, 0.0f, false);
    });
}

// Lines the nodes up with the stock's order in the model. The layer order is set for every card
// that has a node; the position only for those that are not except and, with landedOnly, not in
// flight. A duration of 0 places them at once, a longer one slides them.
void LayerCardTable::relayStock(const NodeCard* except, float duration, bool landedOnly) {
    const auto& stock = model_.stock;
    for (size_t j = 0; j < stock.size(); ++j) {
        NodeCard* card = nodeOf(stock[j]);
        if (card == nullptr) continue;
        card->setLocalZOrder(stockSlotZOrder(static_cast<int>(j)));
        if (card == except || (landedOnly && !card->inPlace)) continue;
        const Vec2 slot = stockSlotPosition(static_cast<int>(j));
        if (duration <= 0.0f) {
            card->stopAllActions();
            card->setPosition(slot);
            card->setRotation(0.0f);
            card->setScale(1.0f);
            continue;
        }
        // A card already on its slot is left alone, so that its running actions are not cut off.
        if (card->getPositionY() != slot.y || card->getPositionX() != slot.x) {
            card->stopAllActions();
            tablemotion::moveTo(card, duration, slot);
        }
    }
}

// In the model the wild lies on the waste as soon as it takes off, while its node needs 0.5 s to
// arrive. The step after the flight only brings the view in line.
void LayerCardTable::useWildBooster(const Vec2& worldPoint) {
    NodeCard* wild = makeSpecial(CardType::Wild, this);
    if (wild == nullptr) return;
    setLocalZOrder(3);
    playEffect(sfx::browser_accessiblequickly_pla_yet);
    wild->origin = kOriginWildBooster;
    cardops::setTouchEnabled(wild, false);
    cardops::showPose(wild, kShowFaceUp);
    wild->setPosition(convertToNodeSpace(worldPoint));
    wild->setScale(1.2f);
    wild->isMoving = true;
    show(wild, 100);
    model_.putOnWaste(wild->state());
    // Counts the wilds in the air: each raises the table to order 3, and only the last one to land
    // lowers it to 1.
    ++wildFlights_;
    wild->runAction(Spawn::create(JumpTo::create(kWildFlight, wastePosition(), 350.0f, 1),
                                  RotateBy::create(kWildFlight, 1080.0f), ScaleTo::create(kWildFlight, 1.0f)));
    runAfter(kWildFlight, [this, wild] {
        --wildFlights_;
        const auto& waste = model_.waste();
        for (const auto& w : waste) {
            // The waste runs from bottom to top, so the cards before the wild lie under it and are
            // hidden. Stopping here keeps cards visible that were put on top during the flight.
            if (w == wild->state()) break;
            if (NodeCard* below = nodeOf(w)) below->setVisible(false);
        }
        wild->isMoving = false;
        wild->setPosition(wastePosition());
        wild->setRotation(0.0f);
        cardops::showPose(wild, kShowFaceUp);
        wild->setLocalZOrder(static_cast<int>(waste.size()));
        if (wildFlights_ == 0) setLocalZOrder(1);
    });
}

// The cards enter the model at once, within the loop, but take off one by one every 0.2 s. Until a
// card lands its inPlace is false and relayStock leaves it where it is.
void LayerCardTable::addRewardCardsToStock(int count, bool wild, const Vec2& worldPoint) {
    setLocalZOrder(3);
    playEffect(sfx::browser_accessiblequickly_und_message);
    if (count < 1) {
        setLocalZOrder(1);
        return;
    }
    const Vec2 from = convertToNodeSpace(worldPoint);
    for (int i = 0; i < count; ++i) {
        NodeCard* card = wild ? makeStockWild() : makeStockCard();
        if (card == nullptr) continue;
        card->origin = kOriginStock;
        if (!wild) cardops::showPose(card, kShowFaceDown);
        card->setPosition(from);
        card->setScale(0.3f);
        card->setRotation(static_cast<float>(engine::rand() % 40 - 20));
        show(card, 100);
        // Never the next card drawn, while the stock has one.
        auto& stock = model_.stock;
        // Index 0 is the next card drawn. With 5 cards p is 1 to 5, where 5 appends at the end.
        const int p = stock.empty() ? 0 : engine::rand() % static_cast<int>(stock.size()) + 1;
        stock.insert(stock.begin() + p, card->state());
        card->inPlace = false;
        relayStock(card, 0.3f, true);
        const bool last = i + 1 == count;
        runAfter(0.2f * static_cast<float>(i), [this, card, last] {
            // Searched at take-off, since cards inserted later in the loop may have pushed this
            // one along.
            const auto at = std::find(model_.stock.begin(), model_.stock.end(), card->state());
            if (at == model_.stock.end()) return;
            const Vec2 slot = stockSlotPosition(static_cast<int>(at - model_.stock.begin()));
            card->runAction(Spawn::create(
                MoveTo::create(1.5f, slot), ScaleTo::create(1.0f, 1.0f),
                Sequence::create(RotateTo::create(0.5f, 20.0f), RotateTo::create(0.5f, -20.0f), RotateTo::create(0.5f, 0.0f))));
            runAfter(1.5f, [this, card, last] {
                if (last) setLocalZOrder(1);
                card->inPlace = true;
                // Searched once more, as the stock can change during the 1.5 s of flight.
                const auto now = std::find(model_.stock.begin(), model_.stock.end(), card->state());
                if (now != model_.stock.end())
                    card->setPosition(stockSlotPosition(static_cast<int>(now - model_.stock.begin())));
            });
        });
    }
}

}  // namespace peaks::cardgame
