// Cards that add cards to the stock: the add-number and dice cards leave the table once uncovered
// and pay their cards one by one; the three-cards card leaves when uncovered or tapped.
#include <algorithm>
#include <iterator>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/NodeCardSpecial.h"
#include "cardgame/table/CardOps.h"
#include "cardgame/table/LayerCardTable.h"
#include "cardgame/table/TableMotion.h"
#include "core/Sound.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RandomSource.h"
#include "engine/sprites/Sprite.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

using namespace engine;

namespace {

// The flight of a card from the middle of the table to its stock slot.
constexpr float kMiddleToSlotSeconds = 0.7f;

}  // namespace

void LayerCardTable::leaveAddCards(NodeCard* card, float wait) {
    cardops::setTouchEnabled(card, false);
    card->setLocalZOrder(50);
    // The callbacks hold the card: another effect may take it off the table in the meantime.
    runAfter(wait, [this, held = engine::RefPtr<NodeCard>(card)] {
        NodeCard* card = held.get();
        removeTableCard(card);
        playEffect(sfx::browser_accessiblequickly_sis_grandma);
        card->runAction(Sequence::create(Spawn::create(MoveTo::create(0.5f, Vec2(0, 0)), ScaleTo::create(0.5f, 1.1f)),
                                         ScaleTo::create(0.2f, 1.5f)));
        const bool dice = card->cardData.type == CardType::AddRand;
        if (dice) cardkit::playOnce(card->timeline, 100, 160);
        runAfter(0.7f + (dice ? 1.1f : 0.0f), [this, held] { countDownAddCards(held.get()); });
    });
}

void LayerCardTable::countDownAddCards(NodeCard* card) {
    CardData& d = card->cardData;
    if (d.num >= 1) {
        playEffect(sfx::browser_accessiblequickly_und_message);
        d.num -= 1;
        card->refreshView();
        insertStockCard();
        if (d.num > 0) {
            card->runAction(Sequence::create(ScaleTo::create(0.25f, 1.1f), ScaleTo::create(0.25f, 1.5f)));
            runAfter(0.5f, [this, held = engine::RefPtr<NodeCard>(card)] { countDownAddCards(held.get()); });
            return;
        }
    }
    // Paid out (or nothing to pay): the card fades away and the stock settles on its slots.
    card->runAction(Sequence::create(ScaleTo::create(0.2f, 1.1f),
                                     Spawn::create(FadeOut::create(0.5f), ScaleTo::create(0.5f, 0.3f)), Hide::create()));
    runAfter(1.2f, [this, held = engine::RefPtr<NodeCard>(card)] {
        NodeCard* card = held.get();
        const auto& stock = model_.stock;
        for (size_t i = 0; i < stock.size(); ++i) {
            NodeCard* other = nodeOf(stock[i]);
            if (other != nullptr && other->getPositionY() == -247.0f) other->setPosition(stockSlotPosition(static_cast<int>(i)));
        }
        forget(card->state().get());
        card->removeFromParent();
    });
}

void LayerCardTable::leaveAdd3(NodeCard* card) {
    if (auto* add3 = dynamic_cast<NodeCardAdd3*>(card)) add3->playLeaveAnimation();
    collectKey(card);
    addThreeCardsToStock();
    runAfter(0.5f, [this, card] {
        removeTableCard(card);
        // The node removes itself at the end of its flight.
        forget(card->state().get());
    });
}

void LayerCardTable::addThreeCardsToStock() {
    LevelSession::get().isForbid = 1;
    const int count = 3 + engine::rand() % 2;
    static constexpr float kMiddle3[] = {-180.0f, 0.0f, 180.0f};
    static constexpr float kMiddle4[] = {-270.0f, -90.0f, 90.0f, 270.0f};
    NodeCard* added[4] = {};  // three cards, or four
    for (int i = 0; i < count; ++i) {
        NodeCard* card = i == 3 ? makeStockWild() : makeStockCard();
        if (card == nullptr) continue;
        card->origin = kOriginStock;
        if (i <= 2 && model_.difficulty.nextRandom() % 3 == 1) {
            card->setNumberAndSuit(100, engine::rand() % 4);
            cardops::showPose(card, kShowFaceUp);
        }
        Sprite* glow = spares_.takeGlow();
        if (glow == nullptr) glow = StockSpares::makeGlow();
        if (glow) addChild(glow, 50);
        card->setScale(0.0f);
        card->setTag(i);
        show(card, 0);
        model_.insertIntoStock(card->state());
        const float x = count == 3 ? kMiddle3[i] : kMiddle4[i];
        const float wait = 1.5f + 0.1f * static_cast<float>(i);
        auto toMiddle = [x] { return Spawn::create(MoveTo::create(0.5f, Vec2(x, 0)), ScaleTo::create(0.5f, 1.5f)); };
        card->runAction(Sequence::create(DelayTime::create(wait), CallFunc::create([] {
                                             playEffect(sfx::browser_accessiblequickly_qua_refresh);
                                         }),
                                         toMiddle()));
        if (glow) {
            glow->runAction(Sequence::create(DelayTime::create(wait), Spawn::create(toMiddle(), FadeIn::create(0.5f)),
                                             DelayTime::create(0.3f), FadeOut::create(0.2f), RemoveSelf::create()));
        }
        added[i] = card;
    }
    const auto& stock = model_.stock;
    for (size_t j = 0; j < stock.size(); ++j) {
        NodeCard* card = nodeOf(stock[j]);
        if (card == nullptr) continue;
        card->setLocalZOrder(stockSlotZOrder(static_cast<int>(j)));
        const Vec2 slot = stockSlotPosition(static_cast<int>(j));
        if (std::find(std::begin(added), std::end(added), card) == std::end(added)) {
            // A card of an earlier insert may still be on its way, small: it goes to its slot whole.
            card->stopAllActions();
            card->setScale(1.0f);
            card->setRotation(0.0f);
            card->runAction(Sequence::create(DelayTime::create(0.8f), MoveTo::create(0.3f, slot)));
            continue;
        }
        const float wait = 2.3f + 0.1f * static_cast<float>(card->getTag()) + 0.5f;
        card->runAction(Sequence::create(
            DelayTime::create(wait), CallFunc::create([] { playEffect(sfx::browser_accessiblequickly_xsl_archive); }),
            Spawn::create(JumpTo::create(kMiddleToSlotSeconds, slot, 150.0f, 1), RotateBy::create(kMiddleToSlotSeconds, 360.0f),
                          ScaleTo::create(0.5f, 1.0f))));
        runAfter(wait + kMiddleToSlotSeconds, [this] {
            if (!levelOver_) LevelSession::get().isForbid = 0;
        });
    }
}

}  // namespace peaks::cardgame
