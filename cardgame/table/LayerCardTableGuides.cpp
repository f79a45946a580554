// Where the steps of play start the tutorial guides; each guide tests its own level and flags.
#include <vector>

#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/LayerGuide.h"
#include "cardgame/table/LayerCardTable.h"

namespace peaks::cardgame {

namespace {

template <class Test>
const TableCard* firstUncovered(const TableModel& model, Test test) {
    for (const auto& card : model.table)
        if (card->isUncovered() && test(card->data)) return card.get();
    return nullptr;
}

}  // namespace

void LayerCardTable::startDrawGuides() {
    if (guide == nullptr || model_.waste().size() != 1) return;
    TableCard* playable = model_.findPlayableCards();
    if (playable == nullptr) return;
    guide->tryShowLevel1Guide(nodeOf(playable));
    const int level = model_.currentLevel;
    if (level == 601) {
        const auto* card = firstUncovered(model_, [](const CardData& d) {
            return d.type == CardType::Magnet || d.type == CardType::Add3;
        });
        if (card != nullptr) guide->tryShowLevel601Guide(nodeOf(card));
    } else if (level == 23) {
        if (const auto* card = firstUncovered(model_, [](const CardData& d) { return d.wheat >= 1; }))
            guide->tryShowWheatGuide(nodeOf(card));
    } else if (level == 41) {
        if (const auto* card = firstUncovered(model_, [](const CardData& d) { return d.bomb >= 1; }))
            guide->tryShowBombGuide(nodeOf(card));
    } else if (level == 81) {
        if (const auto* card = firstUncovered(model_, [](const CardData& d) { return d.type == CardType::Mole; }))
            guide->tryShowMoleGuide(nodeOf(card));
    }
}

void LayerCardTable::startPlayGuides() {
    if (guide != nullptr && model_.findPlayableCards() == nullptr) guide->tryShowLevel2Guide();
}

void LayerCardTable::startTurnUpGuide(NodeCard* card) {
    if (guide == nullptr || card == nullptr) return;
    if (model_.currentLevel == 81 && card->cardData.type == CardType::MoleRemove) guide->tryShowMoleRemoveGuide(card);
    if (model_.currentLevel == 61 && card->cardData.coins >= 1) guide->tryShowCoinsCardGuide(card);
}

void LayerCardTable::startDealGuides() {
    if (guide == nullptr || model_.currentLevel != 501) return;
    std::vector<engine::Node*> medusas;
    for (const auto& card : model_.table)
        if (card->isUncovered() && card->data.medusa >= 1 && medusas.size() < 2) medusas.push_back(nodeOf(card));
    if (medusas.size() == 2) guide->tryShowMedusaGuide1(medusas[0], medusas[1]);
}

void LayerCardTable::startMedusaTickGuide(NodeCard* card) {
    if (guide != nullptr) guide->tryShowMedusaGuide2(card);
}

}  // namespace peaks::cardgame
