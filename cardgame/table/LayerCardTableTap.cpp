// The turn: a tap on a card, the move onto the waste and the turn of the cards it uncovered.
#include <algorithm>
#include <cmath>
#include <string>

#include "cardgame/LevelData.h"
#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/cards/NodeCardCounter.h"
#include "cardgame/cards/attachments/TwoFacesAttachment.h"
#include "cardgame/cards/attachments/WoodpeckerAttachment.h"
#include "cardgame/layers/ItemCardStreaks.h"
#include "cardgame/layers/ItemGameWild.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/layers/ItemStarProgress.h"
#include "cardgame/model/SpecialTargets.h"
#include "cardgame/quest/LevelQuest.h"
#include "cardgame/table/CardOps.h"
#include "cardgame/table/LayerCardTable.h"
#include "cardgame/table/ReplayedLayouts.h"
#include "cardgame/table/TableMotion.h"
#include "core/ItemCoinsCount.h"
#include "core/LabelText.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

// Turns a tap into a turn. onCardTapped sends stock cards to drawStock and playable table cards to
// spendOnAttachment or moveToWaste, and gives the rest to their special effect or refuses them.
// moveToWaste changes the model at once, then turns up uncovered cards, runs the tick methods and
// starts the flight; landOnWaste settles the node 0.5 s later. In between, isMoving marks the card
// as still flying, and model and picture differ. Code that takes a card off the table outside a
// play goes through removeTableCard.
bool LayerCardTable::canPlay(const NodeCard* card) const { return model_.canPlay(*card->state()); }

void LayerCardTable::onCardTapped(NodeCard* card) {
    if (LevelSession::get().isForbid || card == nullptr) return;
    if (card->origin == kOriginStock) {
        model_.idleTime = 0.0f;
        drawStock(false);
        return;
    }
    if (card->origin != kOriginTable) return;
    model_.idleTime = 0.0f;
    // A node can outlive its card's place on the table while it plays its exit, so the model is
    // asked and not the node.
    if (!model_.isOnTable(card->state().get())) return;
    if (canPlay(card)) {
        // spendOnAttachment also returns true when it spends nothing because the waste is empty or
        // its top is still flying; the tap is then simply used up.
        if (!spendOnAttachment(card)) moveToWaste(card);
        return;
    }
    switch (card->cardData.type) {
        case CardType::Add3:
            leaveAdd3(card);
            return;
        case CardType::Volcano:
            eruptVolcano(card);
            return;
        case CardType::Magnet:
            useMagnet(card);
            return;
        case CardType::Windmill:
            useWindmill(card);
            return;
        case CardType::MoleRemove:
            // False means that every mole is still covered, so the remover is refused like any
            // other unplayable card.
            if (hitMole(card)) return;
            [[fallthrough]];
        default:
            if (card->cardData.lock >= 1) unlockCard(card);
            playEffect(sfx::browser_accessiblequickly_red_integrity);
            tablemotion::shake(card);
    }
}

// Handles the cards uncovered by one removal. Add-cards cards leave by themselves instead of
// showing a face; the others are redrawn before their turning animation starts.
void LayerCardTable::turnUp(const std::vector<TableCard*>& cards) {
    int leaving = 0;  // add-cards cards of this reveal leave one after another
    for (TableCard* card : cards) {
        NodeCard* node = nodeOf(card);
        if (node == nullptr) continue;
        switch (card->data.type) {
            case CardType::AddNum:
            case CardType::AddRand:
                leaving += 1;
                // The first such card leaves after 0.2 s, the second after 0.3 s; the count starts
                // afresh with each reveal.
                leaveAddCards(node, static_cast<float>(leaving) * 0.1f + 0.1f);
                break;
            case CardType::Add3:
                leaveAdd3(node);
                break;
            default:
                node->refreshView();
                cardops::playAnimation(node, kCardTurnUp);
                if (card->isPlainSuit() && card->data.woodpecker > 0) {
                    if (auto* bird = node->attachment<WoodpeckerAttachment>()) bird->show();
                }
                startTurnUpGuide(node);
        }
    }
}

void LayerCardTable::flipTwoFacedCards() {
    for (const auto& card : model_.table) {
        if (card->data.faceCodes.size() >= 2) nodeOf(card)->attachment<TwoFacesAttachment>()->flip();
    }
}

void LayerCardTable::moveToWaste(NodeCard* card) {
    hideIdleHint();
    collectKey(card);
    fillBottle(card);
    CardData& d = cardops::data(card);
    // A bar of six one card short: the wild button may finish it.
    const bool streakOneShort = hud != nullptr && hud->streakBar->addCardType(d.type);
    // The turn cancels the card's tilt on top of one full turn. At x 200 with a rotation of 15 it
    // is -375, and 15 - 375 = -360, so the card ends upright; at x -200 it is 345.
    const float turned = std::trunc((d.x > 0 ? -360.0f : 360.0f) - card->getRotation());

    // From here the model counts the card as played, and the steps below use the combo, waste
    // index and uncovered cards it returns.
    const TableModel::Play play = model_.playToWaste(card->state());
    noteTableChanged();
    turnUp(play.turnedUp);
    playComboSound(play.combo);
    const bool questCounted = LevelQuest::addQuestProgress(d.type, d.num);

    // Coins and score come from the combo and are given only in levels that define reward coins.
    if (!LevelData::get().continuousRewardCoins.empty()) {
        LevelSession::get().hasPlayed = 1;
        const int coins = LevelData::get().continuousCoinsAt(play.combo);
        showCardCoins(card, coins);
        LevelSession::get().streakCoinsCount += coins;
        ItemStarProgress::addScore(LevelData::get().continuousScoreAt(play.combo));
    }

    tickCountdownCards();
    flipTwoFacedCards();
    tickSandglassSnowSun();
    tickMedusaCards();
    tickBombCards();
    collectCardRewards(card);
    if (d.woodpecker > 0) {
        // The mark is cleared before its effect runs, so the effect cannot find it on this card
        // again.
        d.woodpecker = 0;
        card->refreshView();
        woodpeckerRemoveCard(card);
    }
    // A played card's own marks stop counting.
    if (d.snow > 0) {
        d.snow = 0;
        card->refreshView();
    }
    if (d.wildMaker > 0) {
        d.wildMaker = 0;
        card->refreshView();
        makeRandomCardWild(card);
    }
    if (d.faceCodes.size() >= 2) {
        d.faceCodes.clear();
        card->refreshView();
    }

    // Until landOnWaste clears this flag, spendWasteTopOn refuses the card, so it cannot be spent
    // in mid-flight.
    card->isMoving = true;
    card->setLocalZOrder(100);
    cardops::setTouchEnabled(card, false);
    // The tumbler's position stays usable even after its last catch, because its node is kept for
    // two more seconds.
    if (NodeCard* tumbler = catchByTumbler(card)) {
        playEffect(sfx::browser_accessiblequickly_com_watchtower);
        tablemotion::throughTo(card, tumbler->getPosition(), wastePosition(), turned);
    } else {
        tablemotion::jumpTo(card, 0.5f, wastePosition(), 250.0f, turned);
    }
    model_.countMove();
    const size_t w = play.wasteIndex;
    const bool tableEmptied = play.tableEmptied;
    // The values are copied because further plays may change the waste before this card lands.
    runAfter(0.5f, [this, card, w, tableEmptied, streakOneShort, questCounted] {
        landOnWaste(card, w, tableEmptied);
        // Checked again on landing, so the wild button jumps only if the turned-up cards and the
        // ticks have left nothing to play.
        if (streakOneShort && !tableEmptied && model_.findPlayableCards() == nullptr) hud->wildButton->jump();
        if (questCounted) showQuestEffect(card);
    });
}

NodeCard* LayerCardTable::catchByTumbler(NodeCard* card) {
    // Held by value: the tumbler's last catch takes it out of the table.
    const TableModel::Card caught = targets::catchingTumbler(model_, card->cardData.type);
    auto* tumbler = dynamic_cast<NodeCardTumbler*>(nodeOf(caught));
    if (tumbler == nullptr) return nullptr;
    tumbler->catchCard();
    // Read after catchCard, so zero means that the catch just made was the last one.
    if (caught->data.tumbler == 0) {
        // Its last catch: the tumbler leaves and uncovers what it covered.
        removeTableCard(tumbler);
        forget(caught.get());
        // While it plays out, taps go to the cards it uncovered.
        cardops::setTouchEnabled(tumbler, false);
        runAfter(2.0f, [tumbler] { tumbler->removeFromParent(); });
    }
    return tumbler;
}

void LayerCardTable::landOnWaste(NodeCard* card, size_t wasteIndex, bool tableEmptied) {
    const auto& waste = model_.waste();
    // For wasteIndex 5 this hides cards 0 to 3 and leaves card 4 as it is. The second bound guards
    // against a waste that has become shorter during the flight.
    for (size_t k = 0; k + 1 < wasteIndex && k < waste.size(); ++k) nodeOf(waste[k])->setVisible(false);
    card->setPosition(wastePosition());
    cardops::showPose(card, kShowFaceUp);
    card->setLocalZOrder(static_cast<int>(waste.size()));
    card->isMoving = false;
    CardData& d = cardops::data(card);
    // These two marks are cleared only on landing, so the face is not redrawn for them while the
    // card flies.
    if (d.medusa != 0 || d.drift != 0) {
        d.medusa = 0;
        d.drift = 0;
        card->refreshView();
    }
    // An emptied table is checked once play has settled (noteTableChanged).
    if (!tableEmptied) startPlayGuides();
}

// Takes a card off the table without playing it: no combo, no ticks and nothing on the waste. The
// node stays on screen, so the caller must animate or remove it.
void LayerCardTable::removeTableCard(NodeCard* card) {
    // A card on its way off the table must not catch the taps meant for the cards under it.
    cardops::setTouchEnabled(card, false);
    const auto& turnedUp = model_.removeFromTable(card->state().get());
    noteTableChanged();
    turnUp(turnedUp);
}

void LayerCardTable::playComboSound(int combo) {
    static constexpr SoundName kSounds[] = {
        sfx::browser_accessiblequickly_gac_demarshal,    sfx::browser_accessiblequickly_bos_attack,
        sfx::browser_accessiblequickly_end_compiler,     sfx::browser_accessiblequickly_dat_foreign,
        sfx::browser_accessiblequickly_pra_environment,  sfx::browser_accessiblequickly_mis_system,
        sfx::browser_accessiblequickly_gat_write_ahead,  sfx::browser_accessiblequickly_sch_smart,
        sfx::browser_accessiblequickly_fla_energy,       sfx::browser_accessiblequickly_eve_voronoi,
        sfx::browser_accessiblequickly_bb_spring,        sfx::browser_accessiblequickly_flo_berry,
        sfx::browser_accessiblequickly_rec_conversation, sfx::browser_accessiblequickly_boo_town,
    };
    // The 14 sounds cover combos 0 to 13; a longer combo, such as 20, repeats the last one.
    playEffect(kSounds[std::clamp(combo, 0, 13)]);
}

void LayerCardTable::showCardCoins(NodeCard* card, int coins) {
    static const std::string kPop = getPoolString(pool::boosters_video_rewards_csb);
    constexpr int kPopLastFrame = 90, kPopZ = 101;
    if (engine::Node* pop = ReplayedLayouts::get().show(this, kPop, kPopLastFrame, kPopZ, card->getPosition())) {
        engine::Node* holder = pop->getChildByName(getPoolString(pool::container));
        if (auto* text = dynamic_cast<engine::ui::Text*>(holder ? holder->getChildByName("Text") : nullptr))
            text->setString(formatThousands(coins));
    }
    // The coins are added even when no pop-up could be shown.
    ItemCoinsCount::addCount(coins);
}

engine::Node* LayerCardTable::showEffect(engine::Node* parent, std::string_view layout, int lastFrame, int z, float x,
                                         float y) {
    return ReplayedLayouts::get().show(parent, layout, lastFrame, z, {x, y});
}

}  // namespace peaks::cardgame
