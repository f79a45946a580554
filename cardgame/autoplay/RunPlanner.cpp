#include "cardgame/autoplay/RunPlanner.h"

#include <algorithm>
#include <unordered_map>

#include "cardgame/model/MatchRule.h"
#include "cardgame/model/TableModel.h"

namespace peaks::cardgame::runplan {

namespace {

// A played card is worth a stock card saved; an uncovered one a little less, as its number is
// still unknown. A bomb is worth almost any run while it can still be reached in time.
constexpr int kMoveValue = 10;
constexpr int kUncoverValue = 5;
constexpr int kBombValue = 200;
constexpr int kCountdownValue = 15;
constexpr int kBottleValue = 8;
// The search of each first move stops widening past this many plays tried, so a crowded table
// stays quick.
constexpr int kSearchBudget = 20000;

// A match on a card with one of these takes the attachment away and spends the waste top on it;
// the card stays. The order is the one the table breaks them in.
bool spendsWasteTop(const CardData& d) {
    return d.wheat == 1 || d.leaves >= 1 || d.countdown >= 1 || d.ice >= 1 || d.bomb >= 1 || d.stone >= 1;
}

// Takes one attachment away, as the table's spend does; a bomb is defused whole.
void breakOne(CardData& d) {
    if (d.wheat == 1) d.wheat = 0;
    else if (d.leaves >= 1) --d.leaves;
    else if (d.countdown >= 1) d.countdown = 0;
    else if (d.ice >= 1) d.ice = 0;
    else if (d.bomb >= 1) d.bomb = 0;
    else if (d.stone >= 1) --d.stone;
}

struct Free {
    CardData data;
    TableCard* card;
    std::vector<int> covering;  // indices into Search::coversLeft of the cards this one lies on
    bool used = false;
};

class Search {
public:
    Search(const TableModel& model, int bottleSuit) : bottleSuit_(bottleSuit) {
        std::unordered_map<int, int> coveredIndex;
        for (const auto& card : model.table) {
            if (card->isUncovered()) continue;
            coveredIndex[card->data.id] = static_cast<int>(coversLeft.size());
            coversLeft.push_back(static_cast<int>(card->covers.size()));
        }
        for (const auto& card : model.table) {
            if (!card->isUncovered()) continue;
            Free f{card->data, card.get(), {}};
            for (const auto& other : model.table)
                for (int id : other->covers)
                    if (id == card->data.id) f.covering.push_back(coveredIndex[other->data.id]);
            frees.push_back(std::move(f));
        }
        for (const auto& w : model.waste()) tops.push_back(&w->data);
    }

    // Playing free card k first: the value of the best run it starts, or -1 when it does not match.
    int rootValue(size_t k) {
        tried_ = 0;
        return playFrom(k, 0);
    }

    // The best value of a run of `step` plays so far, going on from the waste top.
    int best(int step) {
        int bestValue = 0;
        for (size_t k = 0; k < frees.size(); ++k) bestValue = std::max(bestValue, playFrom(k, step));
        return bestValue;
    }

    // The value of playing free card k now and the best run after it; -1 when it does not match.
    int playFrom(size_t k, int step) {
        Free& f = frees[k];
        if (f.used || tops.empty() || !canPlayOn(f.data, *tops.back())) return -1;
        if (++tried_ > kSearchBudget) return kMoveValue;
        if (spendsWasteTop(f.data)) {
            int value = kMoveValue + bonus(f.data, step);
            const CardData saved = f.data;
            const CardData* spent = tops.back();
            breakOne(f.data);
            tops.pop_back();
            if (!tops.empty()) value += best(step + 1);
            tops.push_back(spent);
            f.data = saved;
            return value;
        }
        int value = kMoveValue + bonus(f.data, step);
        f.used = true;
        tops.push_back(&f.data);
        for (int c : f.covering)
            if (--coversLeft[c] == 0) value += kUncoverValue;
        value += best(step + 1);
        for (int c : f.covering) ++coversLeft[c];
        tops.pop_back();
        f.used = false;
        return value;
    }

    std::vector<Free> frees;
    std::vector<int> coversLeft;
    std::vector<const CardData*> tops;

private:
    int bonus(const CardData& d, int step) const {
        // A bomb counts down on every move: reached after it went off, it is worth nothing.
        if (d.bomb > 0) return step < d.bomb ? kBombValue - d.bomb : 0;
        if (d.countdown > 0) return kCountdownValue;
        return bottleSuit_ >= 0 && d.type == bottleSuit_ ? kBottleValue : 0;
    }

    int bottleSuit_;
    int tried_ = 0;
};

}  // namespace

std::vector<Choice> rankFirstMoves(const TableModel& model, int bottleSuit) {
    Search search(model, bottleSuit);
    std::vector<Choice> out;
    for (size_t k = 0; k < search.frees.size(); ++k) {
        const int value = search.rootValue(k);
        if (value >= 0) out.push_back({search.frees[k].card, value});
    }
    std::stable_sort(out.begin(), out.end(), [](const Choice& a, const Choice& b) { return a.score > b.score; });
    return out;
}

}  // namespace peaks::cardgame::runplan
