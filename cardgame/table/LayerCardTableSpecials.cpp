// Special cards that clear other cards: the volcano's rocks, the magnet's pull, the windmill's
// wind, the mole remover's rock and the sun card. The model chooses the cards; none of these
// locks the input, and a card taken is off the table at once so nothing takes it twice.
#include <cmath>

#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/NodeCardSpecial.h"
#include "cardgame/cards/CardSkeleton.h"
#include "cardgame/cards/attachments/FlowersAttachment.h"
#include "cardgame/layers/ItemCardStreaks.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/model/SpecialTargets.h"
#include "cardgame/table/CardOps.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/ActionHelpers.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/Utils.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/audio/AudioEngine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

using namespace engine;

namespace {

// Plays out special cards that clear other cards or their marks. Each effect asks the targets
// functions what it may act on and takes its own card out of the model. The volcano, magnet, mole
// remover and sun reserve their targets and finish them later in runAfter callbacks, while the
// windmill acts at once. Volcano targets go through moveToWaste and so count as plays; the other
// three end in releaseTaken, which bypasses the waste. Callback delays must match the lengths of
// the action sequences beside them, because nothing else ties the model change to the picture.
constexpr int kVolcanoSpread = 20, kMagnetSpread = 10;
constexpr const char* kRockTrail = "zero/host_beef.plist";

// The wait before the l-th card of a volcano or sun is hit.
float hitDelay(size_t l) { return (35.0f * static_cast<float>(l) + 35.0f) / 60.0f; }

// A card falls off the bottom of the table and goes.
void fallAway(Node* card, float dx, float height, float seconds) {
    // Only the node is moved and dropped here, so the caller must already have taken the card out
    // of the model. The shift is relative: a card at x 200 with dx -150 lands at x 50.
    card->runAction(Sequence::create(JumpTo::create(seconds, Vec2(card->getPositionX() + dx, -480.0f), height, 1),
                                     RemoveSelf::create()));
}

}  // namespace

// While a shake is running the table stands off its rest position, so a second effect keeps the
// stored rest instead of measuring a new one. There is a single shake_, shared by all effects.
void LayerCardTable::startShake(int spread) {
    const Vec2 rest(isWideScreen() ? 720.0f : 640.0f, 360.0f);
    shake_.start(shake_.isActive() ? shake_.rest() : rest, spread);
}

// Puts the table back exactly on its rest position. Without an active shake it does nothing, so an
// effect may call it without knowing whether one still runs.
void LayerCardTable::endShake() {
    if (!shake_.isActive()) return;
    setPosition(shake_.rest());
    shake_.stop();
}

// Completes a capture begun with reserve: the card leaves the model and the cards it covered turn
// up. The reservation check makes a second call for the same card harmless, which matters because
// several delayed callbacks can reach it.
void LayerCardTable::releaseTaken(const TableModel::Card& card) {
    if (!model_.isReserved(card.get())) return;
    if (NodeCard* node = nodeOf(card)) cardops::setTouchEnabled(node, false);
    const auto& turnedUp = model_.releaseReserved(card.get());
    forget(card.get());
    noteTableChanged();
    turnUp(turnedUp);
}

// --- Volcano ---

void LayerCardTable::eruptVolcano(NodeCard* volcano) {
    cardops::setTouchEnabled(volcano, false);
    volcano->setLocalZOrder(200);
    // The volcano leaves the model before its targets are chosen, so the choice is made on the
    // table as it stands without it.
    removeTableCard(volcano);
    forget(volcano->state().get());
    auto* node = dynamic_cast<NodeCardVolcano*>(volcano);
    const targets::Cards taken = targets::clearTargets(model_);
    if (taken.empty()) {
        // Nothing to take: the volcano goes quietly instead of standing on the table for ever.
        if (node) node->playFinishAnimation();
        else volcano->removeFromParent();
        return;
    }
    if (node) node->playEruption();
    playEffect(sfx::card_volcano_appear);
    startShake(kVolcanoSpread);
    const size_t n = taken.size();
    const int z = static_cast<int>(n) + 100;
    for (size_t l = 0; l < n; ++l) {
        NodeCard* card = nodeOf(taken[l]);
        if (card == nullptr) continue;
        model_.reserve(taken[l]);
        card->setLocalZOrder(z);
        // The position is copied because the rock and its trail still need it later, when the card
        // may already have moved or gone.
        const Vec2 at = card->getPosition();
        if (Sprite* rock = Sprite::createWithSpriteFrameName("costume/rock_authentication.png")) {
            rock->setPosition(at + Vec2(300, 600));
            rock->setVisible(false);
            addChild(rock, z + 1);
            // For the first card the rock appears after 0.58 s and lands at 1.58 s. The hidden
            // sprite then waits 1.08 s more before it removes itself.
            rock->runAction(Sequence::create(
                DelayTime::create(hitDelay(l)), Show::create(), CallFunc::create([this, at, z] {
                    // The rock's fiery trail follows it down to the card.
                    if (ParticleSystem* trail = addParticleEffect(this, kRockTrail, at + Vec2(300, 600), Vec2(0.5f, 0.5f), 0.8f)) {
                        trail->setLocalZOrder(z + 1);
                        trail->runAction(Sequence::create(MoveTo::create(1.0f, at), RemoveSelf::create()));
                    }
                }),
                MoveTo::create(1.0f, at), CallFunc::create([this, at, z] {
                    playEffect(sfx::card_volcano_explode);
                    showEffect(this, "browser_accessiblequickly_jour_blue.csb", 35, z + 1, at.x, at.y);
                }),
                Hide::create(), DelayTime::create(0.5f + 0.5833333f), RemoveSelf::create()));
        }
        const bool last = l + 1 == n;
        // This runs 0.5 s after the rock lands, at about 2.08 s for the first card and 2.67 s for
        // the second. The node is looked up again and the reservation checked, as the card may
        // have been dealt with in the meantime.
        runAfter(hitDelay(l) + 1.5f, [this, taken = taken[l], node, last] {
            NodeCard* card = nodeOf(taken);
            if (card && model_.isReserved(taken.get())) {
                // Read before moveToWaste, since the play may give the card a number; a face that
                // showed none must then be drawn again.
                const bool unnumbered = taken->data.num < 0;
                // The same path as a tapped card, so every hit raises the combo, ticks the
                // counters and may earn coins.
                moveToWaste(card);
                if (unnumbered) card->refreshView();
            }
            if (!last) return;
            // The shake and the volcano's own node last until the final card, so only that
            // callback ends them.
            endShake();
            if (node) node->playFinishAnimation();
        });
    }
}

// --- Magnet ---

void LayerCardTable::useMagnet(NodeCard* magnet) {
    cardops::setTouchEnabled(magnet, false);
    magnet->setLocalZOrder(99);
    auto* node = dynamic_cast<NodeCardMagnet*>(magnet);
    // The targets are picked while the magnet is still on the table; cards lying under it turn up
    // only at the end of this method.
    const targets::Cards pulled = targets::magnetTargets(model_, magnet->cardData);
    // Copied into the last callback as well, so the magnet leaves the same way whether it pulled
    // cards or found none.
    auto leave = [magnet, node] {
        if (node) node->playLeaveAnimation();
        // Its face is gone; the empty node goes once the fade has run.
        magnet->runAction(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create()));
    };
    if (pulled.empty()) {
        leave();
    } else {
        if (node) node->playPullAnimation();
        magnetSoundId_ = playEffect(sfx::browser_accessiblequickly_thr_modeling);
        startShake(kMagnetSpread);
        const size_t n = pulled.size();
        for (size_t i = 0; i < n; ++i) {
            NodeCard* card = nodeOf(pulled[i]);
            if (card == nullptr) continue;
            // Reserved now although the card leaves the model only at catchAt, so it stays claimed
            // while it waits its turn.
            model_.reserve(pulled[i]);
            cardops::setTouchEnabled(card, false);
            card->setLocalZOrder(static_cast<int>(n) + 100);
            // The card turns its top towards the magnet in the middle of the table.
            const Vec2 to = -card->getPosition();
            // With x passed first, atan2 measures the angle from the vertical, and 57.29578 turns
            // radians into degrees. A card at (-200, 200) gives the vector (200, -200) and an
            // angle of 135.
            const float angle = std::atan2(to.x, to.y) * 57.29578f;
            // catchAt must equal the steps before the flight in the sequence below. For i = 2 the
            // card waits 1.0 s, turns for 0.5 s and pauses 0.2 s, so it takes off at 1.7 s.
            const float wait = 0.5f * static_cast<float>(i), catchAt = wait + 0.5f + 0.1f * static_cast<float>(i);
            card->runAction(Sequence::create(DelayTime::create(wait), RotateTo::create(0.5f, angle),
                                             DelayTime::create(0.1f * static_cast<float>(i)),
                                             CallFunc::create([card] {
                                                 playEffect(sfx::browser_accessiblequickly_thi_calendrical);
                                                 if (Node* face = card->getFacePanel())
                                                     face->runAction(EaseCubicIn::create(FadeTo::create(0.5f, 0)));
                                             }),
                                             Spawn::create(MoveTo::create(0.5f, Vec2(0, 0)), ScaleTo::create(0.5f, 0.6f)),
                                             RemoveSelf::create()));
            // The card leaves the model as it takes off, so what it covered turns up during the
            // flight and not after it.
            runAfter(catchAt, [this, taken = pulled[i]] { releaseTaken(taken); });
            const bool last = i + 1 == n;
            // Runs as the card reaches the magnet, 0.5 s after take-off. The type is copied now
            // because the card itself is off the table by then.
            runAfter(catchAt + 0.5f, [this, magnet, last, leave, type = pulled[i]->data.type] {
                if (hud && hud->streakBar) hud->streakBar->addCardType(type);
                playEffect(sfx::browser_accessiblequickly_ric_printer);
                playEffect(sfx::browser_accessiblequickly_rud_bondy);
                showEffect(magnet, getPoolString(pool::magnet_catch_csb), 20, 1, 0.0f, 0.0f);
                if (!last) return;
                leave();
                endShake();
                // -1 stands for no pull sound playing; resetting it keeps a finished id from being
                // stopped again.
                if (magnetSoundId_ != -1) AudioEngine::stop(magnetSoundId_);
                magnetSoundId_ = -1;
            });
        }
    }
    removeTableCard(magnet);
    forget(magnet->state().get());
}

// --- Windmill ---

void LayerCardTable::useWindmill(NodeCard* windmill) {
    cardops::setTouchEnabled(windmill, false);
    windmill->setLocalZOrder(99);
    const targets::Cards blown = targets::windmillTargets(model_);
    if (auto* node = dynamic_cast<NodeCardWindmill*>(windmill)) node->playLeaveAnimation();
    else windmill->removeFromParent();
    for (const auto& card : blown) {
        NodeCard* flowered = nodeOf(card);
        if (flowered == nullptr) continue;
        // Without an attachment there is nothing to animate, so the count is cleared directly in
        // the data.
        if (FlowersAttachment* flowers = flowered->attachment<FlowersAttachment>()) flowers->wilt();
        else card->data.flowers = 0;
    }
    removeTableCard(windmill);
    forget(windmill->state().get());
}

// --- Mole remover ---

bool LayerCardTable::hitMole(NodeCard* remover) {
    const TableModel::Card mole = targets::firstUncovered(model_, CardType::Mole);
    NodeCard* moleCard = nodeOf(mole);
    if (moleCard == nullptr) {
        // A mole that is still covered makes this return false before anything has changed, so the
        // tap is refused and the remover can be used later.
        if (targets::anyOfType(model_, CardType::Mole)) return false;
        // No mole is left anywhere: the remover would block the table for ever, so it goes.
        cardops::setTouchEnabled(remover, false);
        removeTableCard(remover);
        forget(remover->state().get());
        remover->setLocalZOrder(100);
        fallAway(remover, -150.0f, 250.0f, 0.5f);
        return true;
    }
    cardops::setTouchEnabled(remover, false);
    // The mole is claimed before the remover leaves, because removing the remover turns up cards
    // and can start other effects.
    model_.reserve(mole);
    removeTableCard(remover);
    forget(remover->state().get());
    playEffect(sfx::browser_accessiblequickly_pla_politely);
    const Vec2 from = remover->getPosition();
    const Vec2 target(mole->data.x, mole->data.y);
    auto hit = [this, mole, moleCard] {
        releaseTaken(mole);
        playEffect(sfx::browser_accessiblequickly_gam_about);
        if (auto* mole = dynamic_cast<NodeCardMole*>(moleCard))
            if (auto* skeleton = dynamic_cast<CardSkeleton*>(mole->moleSkeleton)) skeleton->setAnimation("mole_2", false);
        moleCard->setLocalZOrder(100);
        moleCard->runAction(Sequence::create(DelayTime::create(0.2f),
                                             JumpTo::create(1.0f, Vec2(moleCard->getPositionX() - 150.0f, -480.0f), 280.0f, 1),
                                             RemoveSelf::create()));
    };
    if (Sprite* rock = Sprite::createWithSpriteFrameName("costume/rock_specification.png")) {
        rock->setPosition(from);
        addChild(rock, 100);
        // The throw lasts 0.5 s, the same as the delay before hit runs; change one and the mole
        // reacts before or after the rock arrives.
        rock->runAction(Sequence::create(Spawn::create(JumpTo::create(0.5f, target, 150.0f, 1), RotateBy::create(0.5f, 720.0f)),
                                         Spawn::create(JumpTo::create(0.5f, Vec2(target.x - 150.0f, -480.0f), 250.0f, 1),
                                                       RotateBy::create(0.5f, -360.0f)),
                                         RemoveSelf::create()));
    }
    runAfter(0.5f, hit);
    remover->setLocalZOrder(100);
    // The remover drops towards the mole's side: at x 300 with the mole at x 100 it falls to x
    // 150.
    const float away = from.x > mole->data.x ? -150.0f : 150.0f;
    fallAway(remover, away, 250.0f, 0.5f);
    return true;
}

// --- Sun ---

void LayerCardTable::fireSunCard(NodeCard* sun) {
    sun->setLocalZOrder(200);
    removeTableCard(sun);
    forget(sun->state().get());
    // Chosen after the sun has left the model, so the sun itself is not part of the table being
    // searched.
    const targets::Cards taken = targets::clearTargets(model_);
    // The sun has done its work: it fades away whether or not it found cards.
    sun->runAction(Sequence::create(DelayTime::create(0.5f), FadeOut::create(0.5f), RemoveSelf::create()));
    const size_t n = taken.size();
    const int z = static_cast<int>(n) + 100;
    // All targets are reserved in a pass of their own before the first callback is scheduled.
    for (const auto& card : taken) {
        model_.reserve(card);
        if (NodeCard* node = nodeOf(card)) node->setLocalZOrder(z);
    }
    for (size_t i = 0; i < n; ++i) {
        NodeCard* card = nodeOf(taken[i]);
        if (card == nullptr) continue;
        cardops::setTouchEnabled(card, false);
        // Held by the callback: another effect may take the card off the table before it runs.
        runAfter(hitDelay(i), [this, card = engine::RefPtr<NodeCard>(card), taken = taken[i], z] {
            // A card that is no longer reserved, or whose node has left the table, gets no effect
            // and no new actions.
            if (!model_.isReserved(taken.get()) || card->getParent() == nullptr) return;
            showEffect(this, "browser_accessiblequickly_race_pleasure.csb", 90, z + 1, card->getPositionX(), card->getPositionY());
            card->setLocalZOrder(100);
            // The three turns add up to zero, so the card falls upright. With the 0.5 s wait, 0.5
            // s of rocking and 0.5 s of falling the sequence takes 1.5 s, which is the delay used
            // for releaseTaken below.
            card->runAction(Sequence::create(DelayTime::create(0.5f), RotateBy::create(0.125f, -15.0f),
                                             RotateBy::create(0.25f, 30.0f), RotateBy::create(0.125f, -15.0f),
                                             JumpTo::create(0.5f, Vec2(card->getPositionX(), -480.0f), 0.0f, 1),
                                             RemoveSelf::create()));
        });
        runAfter(hitDelay(i) + 0.5f, [] { playEffect(sfx::browser_accessiblequickly_sta_support); });
        const bool last = i + 1 == n;
        runAfter(hitDelay(i) + 1.5f, [this, taken = taken[i], last] {
            releaseTaken(taken);
            if (last) endShake();
        });
    }
}

}  // namespace peaks::cardgame
