// What a played card sets off besides the match: the bottle it may fill and the bottle's throw,
// the coins it carries, its woodpecker and its wild maker. The model chooses
// the cards; the cards a bottle, woodpecker or wild maker takes pay nothing.
#include <algorithm>
#include <string>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/CardSkeleton.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/NodeCardCounter.h"
#include "cardgame/cards/attachments/TicketsAttachment.h"
#include "cardgame/model/SpecialTargets.h"
#include "cardgame/table/CardFactory.h"
#include "cardgame/table/CardOps.h"
#include "cardgame/table/CardTicketHooks.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/ActionHelpers.h"
#include "core/ItemCoinsCount.h"
#include "core/Sound.h"
#include "engine/actions/ActionEase.h"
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

// Runs the side effects of a played card, each as a chain of timed actions on nodes with a change
// to model_ at a set moment. Targets of the bottle and the woodpecker are reserved in the model
// first and let go by releaseTaken at the end; the wild maker reserves nothing and tests its
// target again instead. Bottle and wild maker also close input through isForbid and pair that with
// releaseInput. In fillBottle and makeRandomCardWild the delayed step first asks whether the card
// is still on the table.
constexpr int kBottleThrows = 3;
// Paid for any card whose coins are 1 or more.
constexpr int kCoinCardPayout = 100;
// Where a suit flies into a bottle, from the bottle card's middle.
const Vec2 kBottleMouth(0, 50);

// A layout with its timeline under the table, hidden until its flight starts.
constexpr const char* kWildMakerSparks = "zero/host_build_in.plist";

// Returns null when the layout does not load and then leaves timeline untouched, so callers use it
// only with a node. The caller's action has to show the node and remove it again.
Node* hiddenEffect(Node* table, PoolSlot slot, const Vec2& at, ActionTimeline** timeline) {
    Node* node = cardkit::loadLayout(slot);
    if (node == nullptr) return nullptr;
    *timeline = cardkit::runTimeline(node, slot);
    node->setPosition(at);
    node->setVisible(false);
    table->addChild(node, 100);
    return node;
}

}  // namespace

// --- Bottle ---

void LayerCardTable::fillBottle(NodeCard* played) {
    // Only the first uncovered bottle is served. A played bottle does not fill itself, and a suit
    // that the bottle does not want ends the step without a sound.
    auto* bottle = dynamic_cast<NodeCardBottle*>(nodeOf(targets::firstUncovered(model_, CardType::Bottle)));
    if (bottle == nullptr || bottle == played || !bottle->isWantedSuit(played->cardData.type)) return;
    playEffect(sfx::browser_accessiblequickly_cap_honey);
    const Vec2 mouth = bottle->getPosition() + kBottleMouth;
    Sprite* suit = Sprite::create();
    NodeCard::setSuitSprite(suit, played->cardData.type);
    suit->setPosition(played->getPosition() + Vec2(69, 117));
    suit->setScale(1.2f);
    addChild(suit, 101);
    suit->runAction(Sequence::create(
        EaseSineOut::create(Spawn::create(ScaleTo::create(0.8f, 1.0f), JumpTo::create(0.8f, mouth, 100.0f, 1))),
        RemoveSelf::create()));
    // The state is captured along with the node, so the table can be asked about the card before
    // the node is touched. The bottle's own fillBottle runs only when the card is still there, and
    // its result decides whether the throw follows.
    runAfter(0.8f, [this, card = bottle->state(), bottle] {
        if (!model_.isOnTable(card.get()) || !bottle->fillBottle()) return;
        runAfter(0.8f, [this, bottle] { emptyBottle(bottle); });
        // The throw starts at 0.8 s and its splashes show 0.6 s later, so the bottle leaves at 1.5
        // s, just after they have appeared.
        runAfter(1.5f, [this, card, bottle] {
            if (!model_.isOnTable(card.get())) return;
            removeTableCard(bottle);
            forget(card.get());
        });
    });
}

// Takes up to three targets, fewer if the model offers fewer. Each gets its own splash and its own
// release 2.52 s later (0.6 + 1.0 + 0.92), when the splash has played out.
void LayerCardTable::emptyBottle(NodeCard* bottle) {
    const targets::Cards candidates = targets::bottleTargets(model_);
    const Vec2 from = bottle->getPosition() + Vec2(0, 50);
    for (size_t i = 0; i < candidates.size() && i < kBottleThrows; ++i) {
        NodeCard* target = nodeOf(candidates[i]);
        if (target == nullptr) continue;
        // Reserved before anything flies, so that the card is marked as taken for the whole wait.
        model_.reserve(candidates[i]);
        cardops::setTouchEnabled(target, false);
        // Set only after a node was found, so each lock has a releaseInput coming; without a
        // target input is never closed here.
        LevelSession::get().isForbid = 1;
        ActionTimeline* timeline = nullptr;
        if (Node* splash = hiddenEffect(this, pool::effects_played_cards_c_csb, from, &timeline)) {
            splash->runAction(Sequence::create(
                DelayTime::create(0.6f), Show::create(), CallFunc::create([timeline, i] {
                    cardkit::playOnce(timeline, 0, 105);
                    if (i == 0) playEffect(sfx::browser_accessiblequickly_flo_yoyo);
                }),
                Spawn::create(JumpTo::create(1.0f, target->getPosition() + Vec2(0, -50), 200.0f, 1),
                              RotateTo::create(1.0f, target->getRotation())),
                DelayTime::create(0.9166667f), Hide::create(), RemoveSelf::create()));
        }
        // Does not depend on the splash: if its layout fails to load, the card is still released
        // and input still opened.
        runAfter(0.6f + 1.0f + 0.9166667f, [this, card = candidates[i], target] {
            releaseTaken(card);
            target->runAction(Sequence::create(
                JumpTo::create(0.5f, Vec2(target->getPositionX() + static_cast<float>(engine::rand() % 100 - 50), -480.0f), 250.0f, 1),
                RemoveSelf::create()));
            releaseInput();
        });
    }
}

// --- Coins (the tickets are collected with the key, before the card leaves) ---

void LayerCardTable::collectCardRewards(NodeCard* card) {
    // Pays out what the card carries, coins first and then tickets. Each amount is zeroed on the
    // card, so a second call pays nothing more for it.
    CardData& d = card->cardData;
    // Taken in world space because the coin effect and the ticket hooks work outside the card's
    // own parent.
    const Vec2 world = card->convertToWorldSpaceAR(Vec2::ZERO);
    if (d.coins >= 1) {
        d.coins = 0;
        card->refreshView();
        // The amount is the same whatever the card's word holds.
        if (Node* parent = getParent())
            ItemCoinsCount::showCoinsEffect(parent, parent->convertToNodeSpace(world),
                                            parent->convertToNodeSpace(ItemCoinsCount::state().endPos),
                                            kCoinCardPayout);
        else
            ItemCoinsCount::addCount(kCoinCardPayout);
    }
    // Tickets go to their event's counter; a card of number 100 or without a suit pays none.
    if (!card->state()->isPlainSuit() || d.num == 100) return;
    auto* tickets = card->attachment<TicketsAttachment>();
    if (tickets == nullptr) return;
    bool changed = false;
    for (int k = 0; k < TicketsAttachment::kKinds; ++k) {
        const auto& collect = cardTicketHooks().collect[static_cast<size_t>(k)];
        // A kind without a hook keeps its count, as nothing has collected it.
        if (tickets->counts[static_cast<size_t>(k)] <= 0 || !collect) continue;
        collect(tickets->counts[static_cast<size_t>(k)], world);
        tickets->counts[static_cast<size_t>(k)] = 0;
        changed = true;
    }
    if (changed) card->refreshView();
}

// --- Woodpecker ---

void LayerCardTable::woodpeckerRemoveCard(NodeCard* played) {
    // The bird needs 0.27 s to start, 0.8 s to fly and 0.53 s to peck, so the target reacts at 1.6
    // s. The same sums are written out in the bird's action, the target's action and the release
    // below, and must be changed together.
    const TableModel::Card pecked = targets::woodpeckerTarget(model_);
    NodeCard* target = nodeOf(pecked);
    if (target == nullptr) return;
    model_.reserve(pecked);
    cardops::setTouchEnabled(target, false);
    playEffect(sfx::browser_accessiblequickly_tha_stream);
    CardSkeleton* bird = CardSkeleton::create("the_second/the_subscript/woodpecker.skel",
                                              "the_second/the_subscript/woodpecker.atlas", 0.9f);
    bird->setPosition(played->getPosition() + Vec2(65, 30));
    if (Node* parent = target->getParent()) parent->addChild(bird, 101);
    bird->setAnimation("fly_up", false);
    bird->addAnimation("fly_up_go", false, 0.2666667f);
    bird->addAnimation("fly_peck", false, 0.8f);
    bird->addAnimation("fly_up_go", true, 0.53333f);
    // The bird stops 25 beside the target, on the side it comes from, and is mirrored when it
    // flies left. Leaving by -30 * d carries it on in the same direction: -25 gives 750 to the
    // right, 25 gives 750 to the left.
    float d = -25.0f;
    if (played->getPositionX() > target->getPositionX()) {
        d = 25.0f;
        bird->setScaleX(-0.9f);
    }
    bird->runAction(Sequence::create(DelayTime::create(0.26666f), MoveTo::create(0.8f, target->getPosition() + Vec2(d, -15)),
                                     DelayTime::create(0.53333f), MoveBy::create(0.8f, Vec2(-30.0f * d, 100.0f)),
                                     RemoveSelf::create()));
    Sprite* hole = Sprite::createWithSpriteFrameName("costume/rock_fat.png");
    // Without the sprite frame the card still shakes and falls, just with no hole; the callback
    // tests for that too.
    if (hole) {
        hole->setPosition(0, 17);
        hole->setVisible(false);
        target->addChild(hole, 50, "cardHole");
    }
    // The three turns of 20, -40 and 20 cancel out, so the card falls at the angle it had before.
    target->runAction(Sequence::create(DelayTime::create(1.06666f + 0.53333f), CallFunc::create([hole] {
                                           if (hole) hole->setVisible(true);
                                       }),
                                       RotateBy::create(0.1f, 20.0f), RotateBy::create(0.2f, -40.0f), RotateBy::create(0.1f, 20.0f),
                                       EaseQuarticIn::create(MoveBy::create(0.5f, Vec2(0, -720))), RemoveSelf::create()));
    // At 2.0 s, when the shake ends and the fall begins, the model lets the card go; the node
    // removes itself half a second later.
    runAfter(1.06666f + 0.53333f + 0.4f, [this, pecked] { releaseTaken(pecked); });
}

// --- Wild maker ---

void LayerCardTable::makeRandomCardWild(NodeCard* played) {
    // Takes the first of the model's candidates. The spark and the particles are mere decoration:
    // if either cannot be made, the change still happens at 0.8 s.
    const targets::Cards candidates = targets::wildMakerTargets(model_);
    if (candidates.empty()) return;
    const TableModel::Card chosen = candidates.front();
    NodeCard* target = nodeOf(chosen);
    if (target == nullptr) return;
    // Closed only once a target is certain, since the early returns above have no releaseInput to
    // follow them.
    LevelSession::get().isForbid = 1;
    if (ParticleSystem* sparks = addParticleEffect(this, kWildMakerSparks, played->getPosition(), Vec2(0.5f, 0.5f), 0.7f)) {
        sparks->setLocalZOrder(100);
        sparks->setVisible(false);
        sparks->runAction(Sequence::create(Show::create(), JumpTo::create(0.8f, target->getPosition(), 200.0f, 1),
                                           Hide::create(), RemoveSelf::create()));
    }
    ActionTimeline* timeline = nullptr;
    if (Node* spark = hiddenEffect(this, pool::effects_played_cards_b_csb, played->getPosition(), &timeline)) {
        spark->runAction(Sequence::create(Show::create(), CallFunc::create([timeline] {
                                              cardkit::playOnce(timeline, 0, 60);
                                              playEffect(sfx::browser_accessiblequickly_con_flexibility);
                                          }),
                                          Spawn::create(JumpTo::create(0.8f, target->getPosition(), 200.0f, 1),
                                                        RotateBy::create(0.8f, 360.0f)),
                                          Hide::create(), DelayTime::create(0.43333334f), RemoveSelf::create()));
    }
    runAfter(0.8f, [this, chosen] {
        // Comes before the tests, so that input opens on every path out of this step.
        releaseInput();
        NodeCard* old = nodeOf(chosen);
        // Another effect may have taken the card meanwhile.
        if (old == nullptr || !model_.isOnTable(chosen.get())) return;
        playEffect(sfx::browser_accessiblequickly_ref_cow);
        showEffect(this, "browser_accessiblequickly_jour_write_only.csb", 40, 101, old->getPositionX(), old->getPositionY());
        CardData data = chosen->data;
        data.type = CardType::Wild;
        // The wild is turned face up at once, so it must not inherit the cards that covered the
        // old one.
        data.coverIds.clear();
        NodeCard* wild = dealCardNode(data, this);
        // The model is changed first. If no node can be made or the swap is refused, the old card
        // stays in view as it was.
        if (wild == nullptr || !model_.replaceOnTable(chosen.get(), wild->state())) return;
        wild->setPosition(old->getPosition());
        wild->setRotation(old->getRotation());
        forget(chosen.get());
        // Reads the layer order from the old node, which therefore is removed only at the end.
        show(wild, old->getLocalZOrder());
        wild->turnFront();
        old->removeFromParent();
    });
}

// --- The playable list and the level quest ---

void LayerCardTable::shakeMissedCards() {
    if (model_.playable.empty()) return;
    playEffect(sfx::browser_accessiblequickly_mis_lately);
    for (const auto& missed : model_.playable) {
        NodeCard* card = nodeOf(missed);
        if (card == nullptr || !model_.isOnTable(missed.get())) continue;
        card->stopAllActions();
        // stopAllActions may cut off an earlier shake halfway. The turns below are relative and
        // add up to 0 (-20, 40, -40, 20), so without this reset a tilt would stay for good.
        card->setRotation(static_cast<float>(missed->data.rotation));
        card->runAction(Sequence::create(Spawn::create(RotateBy::create(0.1f, -20.0f), ScaleTo::create(0.1f, 1.1f)),
                                         RotateBy::create(0.2f, 40.0f), RotateBy::create(0.2f, -40.0f),
                                         Spawn::create(RotateBy::create(0.1f, 20.0f), ScaleTo::create(0.1f, 1.0f))));
    }
}

// Shows the played card's number and suit beside it for 1.5 s, after which the effect removes
// itself.
void LayerCardTable::showQuestEffect(NodeCard* card) {
    Node* effect = cardkit::loadLayout(pool::effects_played_cards_csb);
    if (effect == nullptr) return;
    const CardData& d = card->cardData;
    effect->setPosition(card->getPosition() + Vec2(90, -20));
    effect->setScale(0.8f);
    addChild(effect, 101);
    // The number shown is one above num and stops at 10: num 4 shows 5, num 9 and anything higher
    // show 10.
    cardkit::setNumber(effect->getChildByName("Text"), std::min(d.num + 1, 10));
    // The type is held to 0 to 3, so that the frame name ends in one of these four digits.
    if (auto* icon = cardkit::asSprite(effect->getChildByName("icon")))
        icon->setSpriteFrame("costume/match" + std::to_string(std::clamp(d.type, 0, 3)) + ".png");
    cardkit::playOnce(cardkit::runTimeline(effect, pool::effects_played_cards_csb), 0, 90);
    effect->runAction(Sequence::create(DelayTime::create(1.5f), RemoveSelf::create()));
}

}  // namespace peaks::cardgame
