// Where the steps of play start the tutorial guides; each guide tests its own level and flags.
#include <vector>

#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/layers/LayerGuide.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/StringPool.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

namespace {

// The idle hint teaches the first levels only.
constexpr int kLastHintLevel = 4;
constexpr int kHintZ = 99;
// The rise lifts the finger 70 units above the centre it is given, in the table's own coordinates.
constexpr float kHintScale = 0.8f, kHintRise = 70.0f;

// Takes the first match in table order, and null when there is none. The pointer is borrowed: the
// table's own entry keeps the card alive, so use it at once.
template <class Test>
const TableCard* firstUncovered(const TableModel& model, Test test) {
    for (const auto& card : model.table)
        if (card->isUncovered() && test(card->data)) return card.get();
    return nullptr;
}

}  // namespace

void LayerCardTable::startDrawGuides() {
    // Only the opening position counts, with a single card on the waste; after further plays the
    // call does nothing.
    if (model_.waste().size() != 1) return;
    // The second level shows at once where to play, without the idle wait.
    if (model_.currentLevel == 2) showIdleHint();
    // The hint above needs no guide, so level 2 still gets its finger when guide is null.
    if (guide == nullptr) return;
    TableCard* playable = model_.findPlayableCards();
    // A playable card is a condition for the level guides below too: on level 23 an uncovered
    // wheat card alone starts nothing while no card can be played.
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
    // Here the absence of a play is the trigger, the opposite of startDrawGuides.
    if (guide != nullptr && model_.findPlayableCards() == nullptr) guide->tryShowLevel2Guide();
}

void LayerCardTable::startTurnUpGuide(NodeCard* card) {
    if (guide == nullptr || card == nullptr) return;
    // The card just turned up is tested itself, with no search of the table, so the guide points
    // at exactly that node.
    if (model_.currentLevel == 81 && card->cardData.type == CardType::MoleRemove) guide->tryShowMoleRemoveGuide(card);
    if (model_.currentLevel == 61 && card->cardData.coins >= 1) guide->tryShowCoinsCardGuide(card);
}

void LayerCardTable::startDealGuides() {
    if (guide == nullptr) return;
    if (model_.currentLevel == 3 && hud != nullptr) guide->tryShowStreakGuide(hud->streakBar);
    if (model_.currentLevel != 501) return;
    std::vector<engine::Node*> medusas;
    // Stops collecting at two. With three uncovered medusa cards the first two in table order are
    // used; with one, the guide is not called at all.
    for (const auto& card : model_.table)
        if (card->isUncovered() && card->data.medusa >= 1 && medusas.size() < 2) medusas.push_back(nodeOf(card));
    if (medusas.size() == 2) guide->tryShowMedusaGuide1(medusas[0], medusas[1]);
}

void LayerCardTable::startMedusaTickGuide(NodeCard* card) {
    if (guide != nullptr) guide->tryShowMedusaGuide2(card);
}

void LayerCardTable::startMissGuide() {
    // The guide's finger is the only one while it shows.
    if (guide != nullptr && hud != nullptr && guide->tryShowMissGuide(hud->undoButton)) hideIdleHint();
}

// The finger is kept in no field but found by its name among the table's children, so this is null
// until showIdleHint has first added it. The name used here and in addChild must stay the same.
engine::Node* LayerCardTable::idleHint() const { return getChildByName(getPoolString(pool::node_1470x)); }

// Points at a playable table card first, else at the front of the stock. With neither, or past
// level 4, it returns and leaves a finger already shown as it was.
void LayerCardTable::showIdleHint() {
    if (model_.table.empty() || model_.currentLevel > kLastHintLevel) return;
    const TableCard* card = model_.findPlayableCards();
    if (card == nullptr && !model_.stock.empty()) card = model_.stock.front().get();
    NodeCard* node = card != nullptr ? nodeOf(card) : nullptr;
    if (node == nullptr) return;
    engine::Node* hint = idleHint();
    // Made once; later calls only show and move the same finger.
    if (hint == nullptr) {
        hint = LayerGuide::makeFinger();
        hint->setScale(kHintScale);
        addChild(hint, kHintZ, getPoolString(pool::node_1470x));
    }
    hint->setVisible(true);
    hint->setPosition(node->getPosition() + engine::Vec2(0.0f, kHintRise));
}

void LayerCardTable::hideIdleHint() {
    // The idle time restarts even when no finger exists yet, so calling this on a move also puts
    // off the next hint.
    model_.idleTime = 0.0f;
    if (engine::Node* hint = idleHint()) hint->setVisible(false);
}

}  // namespace peaks::cardgame
