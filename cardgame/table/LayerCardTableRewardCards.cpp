// Cards the streak bar pays into the stock: they fly from the bar to a stock slot behind the front.
#include "cardgame/cards/NodeCard.h"
#include "cardgame/table/CardFactory.h"
#include "cardgame/table/CardOps.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/Sound.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RandomSource.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

namespace {

constexpr int kAboveHud = 3, kUnderHud = 1;
// The flight's parts run together: the three rocks of 0.5 s fill the 1.5 s flight exactly, ending
// upright, while the card reaches full size after 1 s. Change one length and the others need
// checking.
constexpr float kFlightSeconds = 1.5f, kGrowSeconds = 1.0f, kRockSeconds = 0.5f, kRock = 20.0f;
constexpr float kStagger = 0.2f, kShiftSeconds = 0.3f;

}  // namespace

// The model takes each card at once, inside the loop; only the nodes lag behind while they fly.
void LayerCardTable::addRewardCardsToStock(int n, bool wild, const engine::Vec2& world) {
    // The cards leave the HUD's bar, so the table is drawn over the HUD while they fly.
    setLocalZOrder(kAboveHud);
    playEffect(sfx::browser_accessiblequickly_und_message);
    // With no card there is no landing to lower the table again, so it is done here.
    if (n < 1) {
        setLocalZOrder(kUnderHud);
        return;
    }
    const engine::Vec2 from = convertToNodeSpace(world);
    for (int i = 0; i < n; ++i) {
        NodeCard* card = nullptr;
        if (wild) {
            CardData data;
            data.type = CardType::Wild;
            card = makeCardNode(data);
        } else {
            card = makeStockCard();
        }
        if (card == nullptr) continue;
        // undo() picks its path by this origin, so a reward card once drawn goes back to the
        // stock.
        card->origin = kOriginStock;
        if (!wild) cardops::showPose(card, kShowFaceDown);
        card->setPosition(from);
        card->setScale(0.3f);
        card->setRotation(static_cast<float>(engine::rand() % 40 - 20));
        // Never the front, the card drawn next.
        auto& stock = model_.stock;
        // With five cards p runs from 1 to 5, where 5 appends. Only an empty stock gives 0.
        const size_t p = stock.empty() ? 0 : static_cast<size_t>(engine::rand()) % stock.size() + 1;
        show(card, 0);
        stock.insert(stock.begin() + static_cast<std::ptrdiff_t>(p), card->state());
        // The insert shifts the index of the cards behind it, so order and slots are worked out
        // anew for the whole pile.
        for (size_t j = 0; j < stock.size(); ++j) {
            NodeCard* other = nodeOf(stock[j]);
            other->setLocalZOrder(stockSlotZOrder(static_cast<int>(j)));
            const engine::Vec2 slot = stockSlotPosition(static_cast<int>(j));
            // Only cards lying at the row's height but off their slot slide over. One still in
            // flight is normally at another height and is skipped, as stopAllActions would cut its
            // flight short.
            if (other == card || other->getPositionY() != slot.y || other->getPositionX() == slot.x) continue;
            other->stopAllActions();
            other->runAction(engine::MoveTo::create(kShiftSeconds, slot));
        }
        // Three cards start at 0, 0.2 and 0.4 s, so the last lands at 1.9 s.
        const float wait = kStagger * static_cast<float>(i);
        card->runAction(engine::Sequence::create(
            engine::DelayTime::create(wait),
            engine::Spawn::create(engine::MoveTo::create(kFlightSeconds, stockSlotPosition(static_cast<int>(p))),
                                  engine::ScaleTo::create(kGrowSeconds, 1.0f),
                                  engine::Sequence::create(engine::RotateTo::create(kRockSeconds, kRock),
                                                           engine::RotateTo::create(kRockSeconds, -kRock),
                                                           engine::RotateTo::create(kRockSeconds, 0.0f)))));
        const bool last = i + 1 == n;
        runAfter(wait + kFlightSeconds, [this, card, last] {
            if (last) setLocalZOrder(kUnderHud);
            const auto& pile = model_.stock;
            // The slot is looked up again on landing, since later inserts may have moved it: a
            // card sent to slot 2 belongs in slot 3 after an insert at 1. A card no longer in the
            // pile is left where it is.
            for (size_t j = 0; j < pile.size(); ++j)
                if (pile[j] == card->state()) card->setPosition(stockSlotPosition(static_cast<int>(j)));
        });
    }
}

}  // namespace peaks::cardgame
