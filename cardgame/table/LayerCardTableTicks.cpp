// The per-move ticks: countdowns that cost a stock card, sandglasses, snow that freezes cards,
// medusas that turn to stone, bombs that lose the level and numbers that drift. The counts and
// their badges belong to the card's attachments; the table decides which cards tick and when.
#include <cmath>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/NodeCardCounter.h"
#include "cardgame/cards/attachments/BombAttachment.h"
#include "cardgame/cards/attachments/CountdownAttachment.h"
#include "cardgame/cards/attachments/DriftAttachment.h"
#include "cardgame/cards/attachments/IceAttachment.h"
#include "cardgame/cards/attachments/MedusaAttachment.h"
#include "cardgame/cards/attachments/SandglassAttachment.h"
#include "cardgame/cards/attachments/SnowAttachment.h"
#include "cardgame/table/LayerCardTable.h"
#include "cardgame/table/TableMotion.h"
#include "core/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RandomSource.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

using namespace engine;

// Every loop re-reads the table's length, since a tick may take cards out of it.

void LayerCardTable::tickCountdownCards() {
    for (size_t i = 0; i < model_.table.size(); ++i) {
        const TableModel::Card card = model_.table[i];
        if (card->data.countdown <= 0 || !card->isUncovered()) continue;
        NodeCard* node = nodeOf(card);
        if (node && node->attachment<CountdownAttachment>()->tick()) sendAlarm(node);
    }
}

void LayerCardTable::sendAlarm(NodeCard* card) {
    playEffect(sfx::browser_accessiblequickly_old_alarmclock);
    const Vec2 from = card->getPosition() + Vec2(0, 50);
    if (Node* alarm = cardkit::loadLayout(pool::alarm_csb)) {
        cardkit::runTimeline(alarm, pool::alarm_csb);
        alarm->setPosition(from);
        alarm->setScale(0.3f);
        // It points at the stock.
        alarm->setRotation(std::atan2(-64.0f - card->getPositionX(), -247.0f - from.y) * 360.0f / 6.283185f);
        addChild(alarm, 100);
        alarm->runAction(Sequence::create(Spawn::create(MoveTo::create(0.5f, stockSlotPosition(0)), ScaleTo::create(0.5f, 1.0f)),
                                          RemoveSelf::create()));
    }
    runAfter(0.5f, [this] { takeStockPenalty(); });
}

void LayerCardTable::takeStockPenalty() {
    const TableModel::Card taken = model_.takeStockFront();
    if (!taken) return;
    NodeCard* card = nodeOf(taken);
    forget(taken.get());
    playEffect(sfx::browser_accessiblequickly_pun_many_to_many);
    showEffect(this, "browser_accessiblequickly_race_thing.csb", 32, 100, card->getPositionX(), card->getPositionY());
    card->stopAllActions();
    card->runAction(JumpTo::create(1.5f, card->getPosition() + Vec2(0, -300), 250.0f, 1));
    runAfter(1.5f, [this, card] {
        const auto& stock = model_.stock;
        for (size_t i = 0; i < stock.size(); ++i) {
            NodeCard* other = nodeOf(stock[i]);
            if (other == nullptr || other->getPositionY() != -247.0f) continue;
            other->stopAllActions();
            tablemotion::moveTo(other, 0.33333334f, stockSlotPosition(static_cast<int>(i)));
        }
        card->removeFromParent();
    });
}

void LayerCardTable::tickSandglassSnowSun() {
    for (size_t i = 0; i < model_.table.size(); ++i) {
        const TableModel::Card card = model_.table[i];
        NodeCard* node = nodeOf(card);
        if (node == nullptr) continue;
        if (card->data.sandglass > 0 && card->isUncovered()) node->attachment<SandglassAttachment>()->tick();
        // Snow melts whether the card is covered or not.
        if (card->data.snow > 0 && node->attachment<SnowAttachment>()->tick()) freezeCards(node);
        // A sun card dealt without a count goes on the first move instead of staying for ever.
        if ((card->data.sun > 0 || card->data.type == CardType::Sunny) && card->isUncovered()) {
            if (auto* sun = dynamic_cast<NodeCardSunny*>(node)) {
                sun->tickSun();
                if (card->data.sun == 0) fireSunCard(sun);
            }
        }
    }
}

void LayerCardTable::freezeCards(NodeCard* snowCard) {
    // The model's list: nothing below turns up or shuffles cards before the loop is done with it.
    const std::vector<TableCard*>& targets = model_.shuffledFreeCards([](const TableCard& c) { return c.data.ice == 0; });
    if (targets.empty()) return;
    LevelSession::get().isForbid = 1;
    static const Vec2 kStarts[] = {{-25.3f, 4.3f}, {27.9f, 4.3f}};
    const size_t count = std::min<size_t>(2, targets.size());
    for (size_t i = 0; i < count; ++i) {
        NodeCard* target = nodeOf(targets[i]);
        if (target == nullptr) continue;
        targets[i]->data.ice = 1;
        const Vec2 start = convertToNodeSpace(snowCard->convertToWorldSpace(kStarts[i]));
        ActionTimeline* timeline = nullptr;
        if (Node* ball = cardkit::lendLayout(this, pool::snowball_csb, 100, start, &timeline)) {
            ball->setVisible(false);
            ball->runAction(Sequence::create(
                DelayTime::create(1.0f), Show::create(), CallFunc::create([timeline = engine::RefPtr<ActionTimeline>(timeline), i] {
                    cardkit::playOnce(timeline.get(), 0, 60);
                    if (i == 0) playEffect(sfx::browser_accessiblequickly_con_flexibility);
                }),
                Spawn::create(JumpTo::create(0.8f, target->getPosition(), 200.0f, 1), RotateBy::create(0.8f, 360.0f)),
                Hide::create(), DelayTime::create(0.43333334f), RemoveSelf::create()));
        }
        // Held by the steps: another effect may take the frozen card off the table meanwhile, and
        // a card gone from the table has its ice's timeline stopped and freed.
        runAfter(1.8f, [this, held = engine::RefPtr<NodeCard>(target)] {
            LevelSession::get().isForbid = levelOver_ ? 1 : 0;
            if (!model_.isOnTable(held->state().get())) return;
            playEffect(sfx::browser_accessiblequickly_dri_late);
            held->refreshView();
            if (IceAttachment* ice = held->attachment<IceAttachment>()) cardkit::playOnce(ice->timeline, 0, 25);
            runAfter(0.43333334f, [this, held] {
                if (!model_.isOnTable(held->state().get())) return;
                if (IceAttachment* ice = held->attachment<IceAttachment>()) cardkit::playLoop(ice->timeline, 25, 230);
            });
        });
    }
}

void LayerCardTable::tickMedusaCards() {
    for (size_t i = 0; i < model_.table.size(); ++i) {
        const TableModel::Card card = model_.table[i];
        if (card->data.medusa <= 0 || !card->isUncovered()) continue;
        NodeCard* node = nodeOf(card);
        if (node == nullptr) continue;
        MedusaAttachment* medusa = node->attachment<MedusaAttachment>();
        if (medusa == nullptr) continue;
        medusa->tick();
        if (card->data.medusa == 0) medusa->playStoneEffect();
        startMedusaTickGuide(node);
    }
}

void LayerCardTable::tickBombCards() {
    for (size_t i = 0; i < model_.table.size(); ++i) {
        const TableModel::Card card = model_.table[i];
        if (!card->isUncovered()) continue;
        NodeCard* node = nodeOf(card);
        if (node == nullptr) continue;
        if (card->data.bomb > 0) {
            if (BombAttachment* bomb = node->attachment<BombAttachment>()) bomb->tick();
            // The level is lost: nothing still landing may open input again.
            if (card->data.bomb == 0) levelOver_ = true;
        }
        if (card->data.drift != 0) {
            if (DriftAttachment* drift = node->attachment<DriftAttachment>()) drift->shift();
        }
    }
}

}  // namespace peaks::cardgame
