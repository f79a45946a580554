/*
 * Chooses the cards that special cards act on by scanning the model's table in order, and hands
 * them back as shared cards without changing the model. Most choices are fixed by table order; the
 * bottle and wild maker lists also draw random numbers, so two calls may order the same cards
 * differently. An empty result or null means no card fits, which callers must expect.
 */
#include "cardgame/model/SpecialTargets.h"

#include <algorithm>

#include "cardgame/cards/NodeCardCounter.h"
#include "engine/base/RandomSource.h"

namespace peaks::cardgame::targets {

namespace {
constexpr size_t kClearCount = 4;
}

int magnetColour(const CardData& magnet) { return magnet.num == 1 ? kRed : kBlack; }

// Types 0 and 1 give 1 (red), 2 and 3 give 2 (black). Type -1 would also give 1, so callers test
// for a plain suit first.
int suitColour(int type) { return type / 2 + 1; }

Cards clearTargets(const TableModel& model) {
    Cards out;
    for (const auto& card : model.table) {
        if (out.size() < kClearCount && card->isUncovered()) out.push_back(card);
    }
    // A second pass, so that singly covered cards take just the places left: 3 uncovered and 2
    // singly covered cards yield 3 + 1. No card can enter twice, since its cover count is either 0
    // or 1.
    for (const auto& card : model.table) {
        if (out.size() < kClearCount && card->covers.size() == 1) out.push_back(card);
    }
    return out;
}

Cards magnetTargets(const TableModel& model, const CardData& magnet) {
    const int colour = magnetColour(magnet);
    Cards out;
    for (const auto& card : model.table) {
        if (card->isUncovered() && card->isPlainSuit() && suitColour(card->data.type) == colour) out.push_back(card);
    }
    return out;
}

Cards windmillTargets(const TableModel& model) {
    Cards out;
    for (const auto& card : model.table) {
        if (card->isUncovered() && card->data.flowers > 0) out.push_back(card);
    }
    return out;
}

TableModel::Card firstUncovered(const TableModel& model, int type) {
    for (const auto& card : model.table) {
        if (card->isUncovered() && card->data.type == type) return card;
    }
    return nullptr;
}

bool anyOfType(const TableModel& model, int type) {
    const auto same = [type](const TableModel::Card& c) { return c->data.type == type; };
    // A reserved card has left the table list but is still held by the model, so searching the
    // table alone would miss it.
    return std::any_of(model.table.begin(), model.table.end(), same) ||
           std::any_of(model.reserved().begin(), model.reserved().end(), same);
}

bool isPlainCard(const CardData& d) {
    if (d.type < 0 || d.type > 3 || d.num == 100) return false;
    for (int word : {d.sandglass, d.bomb, d.wheat, d.flowers, d.medusa, d.stone, d.drift, d.coins, d.ice, d.wildMaker,
                     d.leaves, d.snow, d.tumbler, d.sun, d.woodpecker}) {
        if (word != 0) return false;
    }
    return true;
}

TableModel::Card woodpeckerTarget(const TableModel& model) {
    for (const auto& card : model.table) {
        if (card->isUncovered() && isPlainCard(card->data)) return card;
    }
    return nullptr;
}

Cards shuffledNumbered(const TableModel& model, bool (*fits)(const CardData&)) {
    Cards out;
    for (const auto& card : model.table) {
        if (!card->isUncovered() || !card->isPlainSuit() || card->data.num < 0 || !fits(card->data)) continue;
        // The 1 stands in for an empty list, which would otherwise mean a modulo by zero.
        const size_t n = out.empty() ? 1 : out.size();
        out.insert(out.begin() + static_cast<long>(static_cast<size_t>(engine::rand()) % n), card);
    }
    return out;
}

Cards bottleTargets(const TableModel& model) {
    return shuffledNumbered(model, [](const CardData&) { return true; });
}

Cards wildMakerTargets(const TableModel& model) {
    return shuffledNumbered(model, [](const CardData& d) {
        // A locked card is left alone too: a wild has no lock to open, so it could never be played.
        return d.wildMaker == 0 && d.sandglass == 0 && d.ice == 0 && d.wheat == 0 && d.lock == 0;
    });
}

TableModel::Card catchingTumbler(const TableModel& model, int playedType) {
    // Without this check a negative type would pass as red and a wild as black or red by its
    // number.
    if (playedType < 0 || playedType > 3) return nullptr;
    const int wanted = playedType <= 1 ? kTumblerRedType : kTumblerBlackType;
    for (const auto& card : model.table) {
        if (card->isUncovered() && card->data.tumbler > 0 && card->data.type == wanted) return card;
    }
    return nullptr;
}

}  // namespace peaks::cardgame::targets
