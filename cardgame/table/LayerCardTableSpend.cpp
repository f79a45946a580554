// Attachments broken by a match: a matching card that carries wheat, leaves, a countdown, ice, a
// bomb or stone is not played; the waste top is spent on it instead and takes one attachment away.
#include "cardgame/LevelSession.h"
#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/attachments/CountdownAttachment.h"
#include "cardgame/cards/attachments/IceAttachment.h"
#include "cardgame/cards/attachments/LeavesAttachment.h"
#include "cardgame/cards/attachments/LockAttachment.h"
#include "cardgame/cards/attachments/MedusaAttachment.h"
#include "cardgame/cards/attachments/WheatAttachment.h"
#include "cardgame/table/CardOps.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/ActionHelpers.h"
#include "core/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/particles/ParticleSystem.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

using namespace engine;

namespace {

constexpr const char* kUnlockBits = "zero/host_bit.plist";

enum class Spend { None, Wheat, Leaf, Countdown, Ice, Bomb, Stone };

// The first attachment a matching tap breaks, in the order the rule checks them.
Spend spendFor(const CardData& d) {
    if (d.wheat == 1) return Spend::Wheat;
    if (d.leaves >= 1) return Spend::Leaf;
    if (d.countdown >= 1) return Spend::Countdown;
    if (d.ice >= 1) return Spend::Ice;
    if (d.bomb >= 1) return Spend::Bomb;
    if (d.stone >= 1) return Spend::Stone;
    return Spend::None;
}

}  // namespace

NodeCard* LayerCardTable::spendWasteTopOn(NodeCard* target) {
    if (model_.waste().empty()) return nullptr;
    NodeCard* spent = nodeOf(model_.waste().back());
    if (spent == nullptr || spent->isMoving) return nullptr;
    model_.spendWasteTop();
    forget(spent->state().get());
    spent->setLocalZOrder(100);
    if (!model_.waste().empty()) nodeOf(model_.waste().back())->setVisible(true);
    spent->stopAllActions();
    const CardData& place = target->cardData;
    spent->runAction(Sequence::create(Spawn::create(MoveTo::create(0.3f, Vec2(place.x, place.y)),
                                                    RotateBy::create(0.3f, 180.0f), ScaleTo::create(0.3f, 0.5f)),
                                      RemoveSelf::create()));
    return spent;
}

bool LayerCardTable::spendOnAttachment(NodeCard* card) {
    const Spend spend = spendFor(card->cardData);
    if (spend == Spend::None) return false;
    if (model_.waste().empty() || nodeOf(model_.waste().back())->isMoving) return true;
    if (spend == Spend::Wheat || spend == Spend::Stone) playEffect(sfx::browser_accessiblequickly_bes_string);
    if (spend == Spend::Ice) playEffect(sfx::browser_accessiblequickly_com_tofu);
    if (spend == Spend::Bomb) card->setLocalZOrder(100);
    spendWasteTopOn(card);
    switch (spend) {
        case Spend::Wheat: card->attachment<WheatAttachment>()->clear(); break;
        case Spend::Leaf: card->attachment<LeavesAttachment>()->removeOne(); break;
        case Spend::Countdown: card->attachment<CountdownAttachment>()->clear(); break;
        case Spend::Ice: card->attachment<IceAttachment>()->clear(); break;
        case Spend::Stone:
            if (MedusaAttachment* stone = card->attachment<MedusaAttachment>()) stone->tickStone();
            break;
        default: break;
    }
    const bool bomb = spend == Spend::Bomb;
    runAfter(0.3f, [this, card, bomb] {
        if (bomb) {
            // The bomb leaves the table with its bomb and uncovers what it covered.
            removeTableCard(card);
            forget(card->state().get());
            // On its way off it must not take the taps meant for the cards it uncovered.
            cardops::setTouchEnabled(card, false);
            playEffect(sfx::browser_accessiblequickly_eul_tool);
            card->runAction(Sequence::create(JumpTo::create(0.5f, Vec2(74.0f, -347.0f), 200.0f, 1), RemoveSelf::create()));
        }
        // The waste never stays empty while the stock has cards.
        if (model_.waste().empty()) drawStock(false);
    });
    return true;
}

void LayerCardTable::unlockCard(NodeCard* card) {
    if (card->cardData.lock <= 0 || model_.waste().empty()) return;
    const CardData& top = model_.waste().back()->data;
    if (top.type < 0 || top.type > 3 || top.num < 0 || top.num > 12) return;
    const int suit = top.type, number = top.num;
    LevelSession::get().isForbid = 1;
    if (ParticleSystem* bits = addParticleEffect(this, kUnlockBits, wastePosition(), Vec2(0.5f, 0.5f), 1.0f)) {
        bits->setLocalZOrder(100);
        bits->runAction(Sequence::create(MoveTo::create(0.5f, card->getPosition()), DelayTime::create(0.5f), RemoveSelf::create()));
    }
    if (Node* flight = cardkit::loadLayout(pool::attachments_broken_match_csb)) {
        ActionTimeline* timeline = cardkit::runTimeline(flight, pool::attachments_broken_match_csb);
        flight->setPosition(wastePosition());
        flight->setVisible(false);
        addChild(flight, 100);
        flight->runAction(Sequence::create(Show::create(), CallFunc::create([timeline] { cardkit::playOnce(timeline, 0, 40); }),
                                           MoveTo::create(0.5f, card->getPosition()), DelayTime::create(0.5f),
                                           RemoveSelf::create()));
    }
    // Held, and opened only while it still lies on the table: another effect may take it meanwhile.
    runAfter(0.5f, [this, held = engine::RefPtr<NodeCard>(card), suit, number] {
        if (!levelOver_) LevelSession::get().isForbid = 0;
        if (!model_.isOnTable(held->state().get())) return;
        if (LockAttachment* lock = held->attachment<LockAttachment>()) lock->unlock(suit, number);
    });
}

}  // namespace peaks::cardgame
