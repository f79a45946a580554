#include "LevelDesign.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "Mechanics.h"
#include "Rng.h"

namespace levelgen {

namespace {

// Levels 1 to 3 teach the game: their free cards carry numbers that run on from the number the
// card table shows on the first stock draw of these levels.
int teachingFirstDraw(int level) {
    switch (level) {
        case 1: return 5;
        case 2: return 12;
        case 3: return 9;
        default: return -1;
    }
}

// 0 for the first levels, towards 1 near the last; every tenth level a little harder, the one
// after it a breather.
double hardness(int level) {
    const double trend = 1.0 - std::exp(-(level - 1) / 900.0);
    const int step = level % 10;
    const double wave = step == 9 ? 1.0 : step == 0 ? -1.0 : (step - 4.5) / 10.0;
    return std::clamp(trend + 0.08 * wave, 0.0, 1.0);
}

// Desks of one level share the stock; past two they outgrow it.
int deskCount(int level) { return level >= 40 && level % 10 == 5 ? 2 : 1; }

int targetCards(int level, double h, Rng& rng) {
    if (level <= 3) return 19 + level;
    if (level <= 10) return 20 + level / 2;
    // Past about 52 cards a table outgrows what its stock can clear.
    return std::clamp(static_cast<int>(std::lround(22 + 30 * h)) + rng.range(-3, 3), 20, 52);
}

// Picks a layout family (the classic peaks more often), then the variant of it that comes nearest
// to the wanted card count, and among those the one nearest to the wanted share of covered cards.
// Layouts with fewer than minFree cards free at the start are left out.
const Layout& chooseLayout(const std::vector<Layout>& catalog, int cards, double coveredTarget, int minFree, Rng& rng) {
    struct Best {
        std::string family;
        double score;
        int index;
    };
    std::vector<Best> best;
    for (int k = 0; k < static_cast<int>(catalog.size()); ++k) {
        const Layout& l = catalog[k];
        const int off = std::abs(static_cast<int>(l.slots.size()) - cards);
        if (off > 4 || l.freeCount < minFree) continue;
        const double score = off + 4.0 * std::fabs(l.coveredFraction - coveredTarget);
        auto it = std::find_if(best.begin(), best.end(), [&](const Best& b) { return b.family == l.family; });
        if (it == best.end()) {
            best.push_back({l.family, score, k});
        } else if (score < it->score) {
            it->score = score;
            it->index = k;
        }
    }
    if (best.empty()) {
        int nearest = 0;
        for (int k = 1; k < static_cast<int>(catalog.size()); ++k) {
            if (std::abs(static_cast<int>(catalog[k].slots.size()) - cards) <
                std::abs(static_cast<int>(catalog[nearest].slots.size()) - cards)) {
                nearest = k;
            }
        }
        return catalog[nearest];
    }
    auto weight = [](const Best& b) { return b.family == "peaks" ? 3 : 1; };
    int total = 0;
    for (const Best& b : best) total += weight(b);
    int roll = rng.range(0, total - 1);
    for (const Best& b : best) {
        roll -= weight(b);
        if (roll < 0) return catalog[b.index];
    }
    return catalog[best.back().index];
}

struct Card {
    int t = -1;     // absent: the loader picks a random suit
    int num = -1;   // absent: the number is chosen when the card comes into play
    std::vector<std::pair<const char*, int>> marks;
    bool special = false;  // carries a mechanic already
    const Mechanic* mechanic = nullptr;
};

// A mechanic's first level shows it on two cards; the levels after it keep teaching it on one card
// where the player sees it, before it mixes freely with the others.
enum class Stage { Intro, Teaching, Open };
constexpr int kTeachingLevels = 10;

// The slots lying under a slot, directly or through others.
std::vector<bool> beneath(const Layout& layout, const std::vector<bool>& tops) {
    std::vector<bool> under(layout.slots.size(), false);
    // Deal order puts lower layers first, so walking it backwards sees every cover before its card.
    for (int k = static_cast<int>(layout.slots.size()) - 1; k >= 0; --k)
        for (int b : layout.coveredBy[k])
            if (tops[b] || under[b]) under[k] = true;
    return under;
}

// The slots that lie under one of the marked slots or over one, directly or through others.
std::vector<bool> underOrOver(const Layout& layout, const std::vector<bool>& marked) {
    std::vector<bool> out = beneath(layout, marked);
    std::vector<bool> over(out.size(), false);
    for (size_t k = 0; k < out.size(); ++k)
        if (marked[k] || over[k])
            for (int b : layout.coveredBy[k]) over[b] = true;
    for (size_t k = 0; k < out.size(); ++k) out[k] = out[k] || over[k];
    return out;
}

bool isNamed(const Mechanic& m, std::string_view name);

bool carries(const Card& c, std::string_view name) { return c.mechanic != nullptr && isNamed(*c.mechanic, name); }

// Flowers wilt only in a windmill's wind: a flower card lying over a windmill would keep both on
// the table for ever, so neither goes where it would.
bool blocksWindmill(const Mechanic& m, const Layout& layout, const std::vector<Card>& cards, int k) {
    const bool flowers = isNamed(m, "flowers");
    if (!flowers && !isNamed(m, "windmill")) return false;
    std::vector<bool> tops(cards.size(), false);
    for (size_t j = 0; j < cards.size(); ++j) tops[j] = flowers ? static_cast<int>(j) == k : carries(cards[j], "flowers");
    const std::vector<bool> under = beneath(layout, tops);
    if (!flowers) return under[k];
    for (size_t j = 0; j < cards.size(); ++j)
        if (under[j] && carries(cards[j], "windmill")) return true;
    return false;
}

// Places a mechanic on `count` cards (a count of its stage when negative), never on a slot marked
// in `avoid`; the slots it took.
bool isNamed(const Mechanic& m, std::string_view name) { return name == m.name; }

// A sun fires, a sandglass runs out, a bottle fills and a tumbler empties only through plays made
// after it turns up, so these never lie deeper than under one card, where they would turn up with
// the table nearly played; a windmill neither, since the flowers wait for it. Only the first
// bottle fills, the next one after it, so a desk has one; bombs that tick at once leave too few
// moves for each, so a desk has two at most.
bool turnsUpEarly(const Mechanic& m) {
    return isNamed(m, "sun") || isNamed(m, "sandglass") || isNamed(m, "bottle") || isNamed(m, "tumbler") ||
           isNamed(m, "windmill");
}
int mostOnADesk(const Mechanic& m) { return isNamed(m, "bottle") ? 1 : isNamed(m, "bomb") ? 2 : 1 << 20; }

// More than one card between the slot and the top of the table.
bool deeperThanOne(const Layout& layout, int k) {
    for (int b : layout.coveredBy[k])
        if (!layout.coveredBy[b].empty()) return true;
    return false;
}

constexpr int kPlainFreeKept = 3;
constexpr int kPlainShallowKept = 3;

std::vector<int> placeMechanic(const Mechanic& m, Stage stage, const Layout& layout, std::vector<Card>& cards, Rng& rng,
                               int count = -1, const std::vector<bool>* avoid = nullptr) {
    const Placement where = stage != Stage::Open && m.placement == Placement::Any ? Placement::Free : m.placement;
    std::vector<int> candidates;
    for (int k = 0; k < static_cast<int>(cards.size()); ++k) {
        const bool free = layout.coveredBy[k].empty();
        if (cards[k].special || (avoid && (*avoid)[k]) || (turnsUpEarly(m) && deeperThanOne(layout, k))) continue;
        if ((where == Placement::Free && !free) || (where == Placement::Covered && free)) continue;
        if (blocksWindmill(m, layout, cards, k)) continue;
        candidates.push_back(k);
    }
    if (count < 0) count = stage == Stage::Intro ? 2 : stage == Stage::Teaching ? 1 : rng.range(1, 1 + static_cast<int>(cards.size()) / 20);
    count = std::min(count, mostOnADesk(m));
    // A table whose free cards all carry something that waits for a play (a sandglass, flowers,
    // a bottle) can never start: a mixed-in mechanic leaves three free cards plain.
    // Likewise the cards right under the free ones, where the mechanics that wait for plays go.
    int plainFree = 0, plainShallow = 0;
    for (int k = 0; k < static_cast<int>(cards.size()); ++k) {
        if (cards[k].special) continue;
        if (layout.coveredBy[k].empty()) ++plainFree;
        else if (!deeperThanOne(layout, k)) ++plainShallow;
    }
    std::vector<int> taken;
    while (count > 0 && !candidates.empty()) {
        const int pick = rng.range(0, static_cast<int>(candidates.size()) - 1);
        const int slot = candidates[pick];
        candidates.erase(candidates.begin() + pick);
        const bool free = layout.coveredBy[slot].empty();
        const bool shallow = !free && !deeperThanOne(layout, slot);
        if (stage == Stage::Open && ((free && plainFree <= kPlainFreeKept) || (shallow && plainShallow <= kPlainShallowKept)))
            continue;
        if (free) --plainFree;
        if (shallow) --plainShallow;
        --count;
        Card& c = cards[slot];
        taken.push_back(slot);
        c.special = true;
        c.mechanic = &m;
        if (m.type >= 0) c.t = m.type;
        if (m.numMin >= 0) c.num = rng.range(m.numMin, m.numMax);
        if (m.key) c.marks.push_back({m.key, rng.range(m.minValue, m.maxValue)});
    }
    return taken;
}

const Mechanic* mechanicNamed(std::string_view name) {
    for (const Mechanic& m : kMechanics)
        if (name == m.name) return &m;
    return nullptr;
}

// A mechanic that only another clears comes with it: flowers wilt only in a windmill's wind, a
// mole leaves only to a mole remover. Without its companion switched on it is left out.
const Mechanic* companionOf(const Mechanic& m) {
    if (std::string_view(m.name) == "flowers") return mechanicNamed("windmill");
    if (std::string_view(m.name) == "mole") return mechanicNamed("mole_remover");
    return nullptr;
}

// A mole remover leaves the table only by hitting a mole, so removers come only with moles, one
// for each.
bool comesOnlyAsCompanion(const Mechanic& m) { return isNamed(m, "mole_remover"); }

// A volcano or a sun may take a mole without its remover, or the remover without its mole; or the
// windmill before its wind has blown the flowers off.
bool clashesWithMoles(const Mechanic& m) { return isNamed(m, "volcano") || isNamed(m, "sun"); }

bool usable(const Mechanic& m, int level) {
    if (!m.enabled || level < m.firstLevel) return false;
    // A bottle fills only with table cards of the suits it asks for, and keeps the cards under it
    // until then: the small desks of a two-desk level can run out of them.
    if (isNamed(m, "bottle") && deskCount(level) > 1) return false;
    const Mechanic* companion = companionOf(m);
    return companion == nullptr || companion->enabled;
}

// Open mechanics on one desk: one early, up to three by the last levels.
int openMechanicsCap(int level) { return std::min(3, 1 + level / 1500); }

void placeMechanics(int level, int deskIndex, const Layout& layout, std::vector<Card>& cards, Rng& rng) {
    std::vector<std::pair<const Mechanic*, Stage>> chosen;
    std::vector<const Mechanic*> open;
    for (const Mechanic& m : kMechanics) {
        if (!usable(m, level) || comesOnlyAsCompanion(m)) continue;
        const int age = level - m.firstLevel;
        if (age == 0) {
            if (deskIndex == 0) chosen.push_back({&m, Stage::Intro});
        } else if (age < kTeachingLevels) {
            if (rng.chance(0.5)) chosen.push_back({&m, Stage::Teaching});
        } else {
            open.push_back(&m);
        }
    }
    for (size_t k = open.size(); k > 1; --k) std::swap(open[k - 1], open[rng.range(0, static_cast<int>(k) - 1)]);
    int taken = 0;
    for (const Mechanic* m : open) {
        // A level of two desks already asks for a fresh start on the second one.
        if (taken >= std::max(1, openMechanicsCap(level) - (deskCount(level) > 1 ? 1 : 0))) break;
        if (!rng.chance(std::min(0.5, 0.2 + (level - m->firstLevel) / 2000.0))) continue;
        chosen.push_back({m, Stage::Open});
        ++taken;
    }
    const bool needsItsClearer = std::any_of(chosen.begin(), chosen.end(),
                                             [](const auto& c) { return isNamed(*c.first, "mole") || isNamed(*c.first, "flowers"); });
    if (needsItsClearer) {
        chosen.erase(std::remove_if(chosen.begin(), chosen.end(), [](const auto& c) { return clashesWithMoles(*c.first); }),
                     chosen.end());
    }
    std::vector<const Mechanic*> placed;
    auto place = [&](const Mechanic& m, Stage stage) -> std::vector<int> {
        if (std::find(placed.begin(), placed.end(), &m) != placed.end()) return {};
        placed.push_back(&m);
        return placeMechanic(m, stage, layout, cards, rng);
    };
    for (const auto& [m, stage] : chosen) {
        const std::vector<int> slots = place(*m, stage);
        const Mechanic* companion = companionOf(*m);
        if (companion == nullptr) continue;
        if (!comesOnlyAsCompanion(*companion)) {
            place(*companion, stage);
            continue;
        }
        // One remover a mole, never under or over a mole: it could never be reached, or it would
        // keep its own mole covered. None deeper than one card, so it turns up while moles still
        // block the table. A mole left without a remover turns back into a plain card.
        std::vector<bool> moleAt(cards.size(), false);
        for (int k : slots) moleAt[k] = true;
        std::vector<bool> avoid = underOrOver(layout, moleAt);
        for (size_t k = 0; k < avoid.size(); ++k)
            if (deeperThanOne(layout, static_cast<int>(k))) avoid[k] = true;
        const size_t removers = placeMechanic(*companion, stage, layout, cards, rng, static_cast<int>(slots.size()), &avoid).size();
        for (size_t k = removers; k < slots.size(); ++k) cards[slots[k]] = Card{};
    }
    // Flowers whose windmill found no place turn back into plain cards.
    if (std::none_of(cards.begin(), cards.end(), [](const Card& c) { return carries(c, "windmill"); }))
        for (Card& c : cards)
            if (carries(c, "flowers")) c = Card{};
}

// Every card gets its suit here, as from a shuffled deck, so each suit comes about equally often:
// a card without one would take the one suit the loader gives all such cards read in a second,
// and a bottle wanting another suit could then never fill.
void dealSuits(std::vector<Card>& cards, Rng& rng) {
    std::vector<int> suits(cards.size());
    for (size_t k = 0; k < suits.size(); ++k) suits[k] = static_cast<int>(k % 4);
    for (size_t k = suits.size(); k > 1; --k) std::swap(suits[k - 1], suits[rng.range(0, static_cast<int>(k) - 1)]);
    for (size_t k = 0; k < cards.size(); ++k)
        if (cards[k].t < 0) cards[k].t = suits[k];
}

cJSON* intArray(const std::vector<int>& values) {
    cJSON* a = cJSON_CreateArray();
    for (int v : values) cJSON_AddItemToArray(a, cJSON_CreateNumber(v));
    return a;
}

// Stock cards a mechanic's card asks for beyond a plain card's share: an attachment spends a
// match on each of its layers, a countdown takes stock cards while it stands, snow and medusa
// leave ice and stone that take matches of their own, a bomb must be matched in time, a bottle
// takes three cards of its suit, a mole blocks the cards under it until a remover turns up,
// flowers until a windmill's wind, a sandglass until plays have run it out; a sun, a woodpecker,
// a drifting number or a number-100 card takes a match out of a run. The share follows how often
// a careful player lost such levels, so a level's mechanics raise the tries it takes less than
// its layout and stock do. Cards that clear or add cards ask for none.
int extraStock(const Card& c) {
    const Mechanic* m = c.mechanic;
    if (m == nullptr) return 0;
    if (isNamed(*m, "leaves")) return 1 + (c.marks.empty() ? 1 : c.marks.front().second);
    for (const char* name : {"countdown", "medusa"})
        if (isNamed(*m, name)) return 4;
    for (const char* name : {"bomb", "snow"})
        if (isNamed(*m, name)) return 3;
    for (const char* name : {"bottle", "mole", "mole_remover", "flowers", "sandglass"})
        if (isNamed(*m, name)) return 2;
    for (const char* name : {"wheat", "tumbler", "locked", "two_faced", "sun", "woodpecker", "drift", "windmill", "any_number"})
        if (isNamed(*m, name)) return 1;
    return 0;
}

constexpr int kEarlyBombLevels = 100;
constexpr int kEarlyBombMoves = 8;

cJSON* deskJson(int level, int deskIndex, const Layout& layout, Rng& rng, int& stockAsked) {
    const int n = static_cast<int>(layout.slots.size());
    std::vector<Card> cards(n);

    const int firstDraw = teachingFirstDraw(level);
    if (firstDraw >= 0) {
        int next = firstDraw;
        for (int k = 0; k < n; ++k) {
            if (!layout.coveredBy[k].empty()) continue;
            next = (next + 1) % 13;
            cards[k].num = next;
        }
    }

    placeMechanics(level, deskIndex, layout, cards, rng);
    // A newcomer's first tries do not yet look out for bombs: early bombs give more moves.
    if (level < kEarlyBombLevels)
        for (Card& c : cards)
            if (carries(c, "bomb"))
                for (auto& mark : c.marks) mark.second += kEarlyBombMoves;
    dealSuits(cards, rng);
    for (const Card& c : cards) stockAsked += extraStock(c);

    const int lastDeal = 12 + n / 5;
    cJSON* desk = cJSON_CreateArray();
    for (int k = 0; k < n; ++k) {
        const Slot& s = layout.slots[k];
        cJSON* c = cJSON_CreateObject();
        cJSON_AddNumberToObject(c, "id", k + 1);
        cJSON_AddNumberToObject(c, "x", s.x);
        cJSON_AddNumberToObject(c, "y", s.y);
        cJSON_AddNumberToObject(c, "r", 0);
        cJSON_AddNumberToObject(c, "z", k);
        cJSON_AddNumberToObject(c, "i", k * lastDeal / n);
        if (cards[k].t >= 0) cJSON_AddNumberToObject(c, "t", cards[k].t);
        if (cards[k].num >= 0) {
            cJSON* special = cJSON_AddObjectToObject(c, "special");
            cJSON_AddNumberToObject(special, "num", cards[k].num);
        }
        for (const auto& [key, value] : cards[k].marks) cJSON_AddNumberToObject(c, key, value);
        std::vector<int> coverIds;
        for (int b : layout.coveredBy[k]) coverIds.push_back(b + 1);
        cJSON_AddItemToObject(c, "o", intArray(coverIds));
        cJSON_AddItemToArray(desk, c);
    }
    return desk;
}

constexpr int kMostStock = 40;
constexpr int kShrinkStep = 4;
constexpr int kMostShrink = 12;

int roundTo(double v, int step) { return static_cast<int>(std::lround(v / step)) * step; }

}  // namespace

std::string designLevel(int level, std::uint64_t seed, const std::vector<Layout>& catalog) {
    Rng rng(seed ^ (0xD1B54A32D192ED03ull * static_cast<std::uint64_t>(level)));
    const double h = hardness(level);
    const int desks = deskCount(level);
    const int target = targetCards(level, h, rng);
    const double coveredTarget = 0.5 + 0.3 * h;
    // Generous stock early, falling to about half the cards by the last levels, and the cards the
    // mechanics ask for on top.
    const double stockShare = level <= 10 ? 1.0 : (level < 100 ? 1.10 : level < 1000 ? 0.80 : 0.82) - 0.34 * h;

    std::vector<cJSON*> deskCards;
    int total = 0, wanted = 0;
    // Cards that ask for more stock than the pile holds would leave the table short of draws: such
    // a level is dealt again a few cards smaller.
    for (int shrink = 0;; shrink += kShrinkStep) {
        // The desks of a level share one stock, and a further desk starts without a run going, so
        // two desks hold fewer cards together than one would.
        const int cards = std::max(20, target - shrink);
        const int perDesk = desks == 1 ? cards : std::max(20, static_cast<int>(std::lround(cards * 0.42)));
        // A further desk starts without a run going, so it asks for a few draws more.
        int stockAsked = 7 * (desks - 1);
        total = 0;
        for (int d = 0; d < desks; ++d) {
            const Layout& layout = chooseLayout(catalog, perDesk, coveredTarget, level <= 30 ? 6 : 3, rng);
            total += static_cast<int>(layout.slots.size());
            deskCards.push_back(deskJson(level, d, layout, rng, stockAsked));
        }
        wanted = static_cast<int>(std::lround(total * stockShare)) + stockAsked;
        if (level <= 3 || wanted <= kMostStock || shrink >= kMostShrink || perDesk == 20) break;
        for (cJSON* desk : deskCards) cJSON_Delete(desk);
        deskCards.clear();
    }
    const int stock = level <= 3 ? 20 : std::clamp(wanted + rng.range(-1, 1), 8, kMostStock);

    // A card played as the k-th of a run scores 100 (k + 1), so runs averaging about 1, 3 and 5
    // cards reach one, two and three stars; stock cards left over add to the last two.
    std::vector<int> runScores, runCoins = {1, 1, 1, 2, 2, 2, 3, 3, 4, 5}, stockScores;
    for (int k = 0; k < 10; ++k) runScores.push_back(100 * (k + 1));
    for (int k = 0; k <= 10; ++k) stockScores.push_back(200 + 50 * k);
    const int star1 = roundTo(90.0 * total, 100);
    const int star2 = std::max(star1 + 100, roundTo(200.0 * total + 0.15 * stock * 300, 100));
    const int star3 = std::max(star2 + 100, roundTo(290.0 * total + 0.3 * stock * 400, 100));

    const bool early = level < 50;
    std::vector<int> add5Cost, undoCost = {100, 150, 200, 300, 400, 500};
    for (int k = 0; k < 5; ++k) add5Cost.push_back((early ? 500 : 900) + 1000 * k);

    cJSON* root = cJSON_CreateObject();
    cJSON_AddNumberToObject(root, "bottomNum", stock);
    cJSON_AddItemToObject(root, "bottomCardRewardCoins", intArray({10 + 2 * static_cast<int>(h * 5)}));
    cJSON_AddItemToObject(root, "bottomCardRewardScores", intArray(stockScores));
    cJSON_AddItemToObject(root, "continuousRewardCoins", intArray(runCoins));
    cJSON_AddItemToObject(root, "continuousRewardScores", intArray(runScores));
    cJSON_AddItemToObject(root, "bottomCardCost", intArray(add5Cost));
    cJSON_AddItemToObject(root, "cancelCost", intArray(undoCost));
    cJSON_AddItemToObject(root, "boosterCost", intArray({2500, 3000, 4000, 4000}));
    cJSON_AddItemToObject(root, "wildCost", intArray({early ? 1000 : 1500}));
    cJSON_AddItemToObject(root, "starScores", intArray({star1, star2, star3}));
    cJSON_AddItemToObject(root, "boosterType", intArray({3, 4, 5, 6}));
    cJSON_AddNumberToObject(root, "passRate", std::round((0.97 - 0.5 * h) * 100.0) / 100.0);
    cJSON_AddNumberToObject(root, "sendCardPosY", 440);
    cJSON_AddNumberToObject(root, "cardSendInterval", 18);
    cJSON_AddNumberToObject(root, "cardFlyInterval", 150);
    cJSON_AddItemToObject(root, "desk", deskCards[0]);
    if (desks > 1) {
        cJSON* spare = cJSON_AddObjectToObject(root, "spare");
        cJSON* list = cJSON_AddArrayToObject(spare, "desks");
        for (int d = 1; d < desks; ++d) {
            cJSON* desk = cJSON_CreateObject();
            cJSON_AddItemToObject(desk, "desk", deskCards[d]);
            cJSON_AddItemToArray(list, desk);
        }
    }

    char* text = cJSON_PrintUnformatted(root);
    std::string out = text ? text : "";
    cJSON_free(text);
    cJSON_Delete(root);
    return out;
}

}  // namespace levelgen
