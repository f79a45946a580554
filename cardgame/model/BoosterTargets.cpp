/*
 * Picks one table card at random for a booster: the search walks the table a single time from a
 * random index, and a yes or no test rules out covered, special or marked cards.
 */
#include "cardgame/model/BoosterTargets.h"

#include <algorithm>

#include "engine/base/RandomSource.h"

namespace peaks::cardgame {

bool isBoosterCandidate(const TableCard& card) {
    const CardData& d = card.data;
    if (!card.isUncovered() || !card.isPlainSuit() || d.num == 100) return false;
    const int words[] = {d.wheat,  d.bomb,     d.sandglass, d.coins, d.flowers, d.medusa, d.stone,  d.drift,
                         d.woodpecker, d.tumbler, d.sun,   d.snow,  d.ice,     d.wildMaker, d.leaves, d.lock,
                         d.countdown};
    return std::all_of(std::begin(words), std::end(words), [](int w) { return w == 0; }) && d.faceCodes.empty();
}

TableCard* findBoosterCandidate(const TableModel& model, bool offCentre,
                                const std::vector<const TableCard*>& passOver) {
    const auto& table = model.table;
    if (table.empty()) return nullptr;
    const size_t count = table.size();
    // The modulo needs a count above zero, which the empty check ensures. With 5 cards and start 3
    // the walk visits 3, 4, 0, 1, 2.
    const size_t start = static_cast<size_t>(engine::rand()) % count;
    for (size_t i = 0; i < count; ++i) {
        TableCard* card = table[(start + i) % count].get();
        // The centre test is exact: x 0.5 already counts as off centre.
        if (!isBoosterCandidate(*card) || (offCentre && card->data.x == 0.0f)) continue;
        if (std::find(passOver.begin(), passOver.end(), card) != passOver.end()) continue;
        return card;
    }
    return nullptr;
}

}  // namespace peaks::cardgame
