/*
 * Lays out the board's tools, counts its money towards three rewards and moves on to the next
 * board. loadBoardTools draws a layout once and reads it back until completeBoard clears the
 * initDeamData flag. addBoardMoney reports a reached third or a full board but leaves the money in
 * place, and completeBoard empties it. Several keys and tables depend on the current board level,
 * so values of the old board must be read before the level changes.
 */
#include "events/dreamjackpot/dreamdash/DreamDashBoard.h"

#include <algorithm>
#include "core/LabelText.h"

#include "core/GameState.h"
#include "core/KeyValue.h"
#include "core/Random.h"
#include "events/dreamjackpot/dreamdash/GameDreamDash.h"
#include "names/KeyNames.h"

namespace peaks::dreamdash {

namespace {

constexpr int kMaxTools = 12;
constexpr int kThirds = 3;

struct Cycle {
    int giftCycleIndex = 0;
};
Cycle& cycle() { return gameState<Cycle>(); }

// Timed boosters pay minutes, coins and gold stars hundreds, unlimited lives half an hour.
int rewardAmount(int kind, int base, int smallCount) {
    if (kind >= kItemRemoveBoosterTimed && kind <= kItemShapeBoosterTimed) return randInt() % 6 + 10;
    // The amount rises in steps of 100 from the base: with a base of 2000 it runs from 2000 to
    // 4500.
    if (kind == kItemCoins || kind == kItemGoldStars) return randInt() % 26 * 100 + base;
    if (kind == kItemUnlimitedLives) return 30;
    return smallCount;
}

}  // namespace

const std::vector<int>& toolSquares(int level) {
    static const std::array<std::vector<int>, kBoardLevels> squares{{
        {2, 6, 9, 12, 14, 19, 22, 25, 27, 29},
        {2, 6, 9, 12, 14, 19, 22, 24, 27, 29},
        {2, 4, 6, 9, 12, 14, 17, 19, 22, 26, 29},
        {2, 4, 6, 9, 12, 14, 17, 19, 22, 25, 29},
        {2, 4, 6, 9, 12, 14, 17, 19, 22, 25, 27, 29},
    }};
    // The clamp makes an out-of-range level use the first or last row instead of reading past the
    // table.
    return squares[std::clamp(level, 0, kBoardLevels - 1)];
}

int toolAmount(int kind) {
    switch (kind) {
        case kItemCoins: return 4000;
        case kItemGoldStars: return 1500;
        case 21: return 2000;
        case kToolMoney200: return 200;
        case kToolMoney400: return 400;
        default: return 1;
    }
}

std::vector<Tool> loadBoardTools() {
    const int level = GameDreamDash::boardLevel();
    const int n = toolsPerLevel[level];
    // The flag makes the draw happen once per board. Later calls skip it and read the stored
    // tools, so reopening the board shows the same layout.
    if (!getBoolValue(keys::initDeamData, false)) {
        setBoolValue(keys::initDeamData, true);
        std::array<int, kMaxTools> r{}, p{}, kinds{};
        fillDistinctRandom(r.data(), n - 5, static_cast<int>(randomToolKinds.size()) + 1);
        fillDistinctRandom(p.data(), n, n + 1);
        // The first five kinds are fixed and the rest are picked from randomToolKinds. The drawn
        // numbers count from 1, hence the - 1 for the index.
        for (int i = 0; i < n; ++i) kinds[i] = i < 5 ? fixedToolKinds[i] : randomToolKinds[r[i - 5] - 1];
        const bool firstBoard = !getBoolValue(keys::firstDashTool, false);
        for (int k = 0; k < n; ++k) {
            setIntValue(keys::show_dash_tool_pos_(k), toolSquares(level)[k]);
            // On the first board the kinds come from a set list that starts over after ten
            // entries, so tool 10 repeats entry 0. On later boards p shuffles the fixed and random
            // kinds over the squares.
            setIntValue(keys::show_dash_tool_(k), firstBoard ? firstBoardToolKinds[k % 10] : kinds[p[k] - 1]);
        }
    }
    std::vector<Tool> tools;
    tools.reserve(n);
    for (int k = 0; k < n; ++k)
        tools.push_back({getIntValue(keys::show_dash_tool_(k), k),
                         std::clamp(getIntValue(keys::show_dash_tool_pos_(k), k), 0, kSquares)});
    return tools;
}

// Square 0 never matches, so a tool stored there is not on the board. If two tools share a square,
// the later one in the list wins.
int toolOn(const std::vector<Tool>& tools, int square) {
    int kind = kItemNone;
    for (const Tool& t : tools)
        if (t.square != 0 && t.square == square) kind = t.kind;
    return kind;
}

BarResult addBoardMoney(int amount, bool lastFlight) {
    const int level = GameDreamDash::boardLevel();
    const int money = addIntValue(keys::collect_money, amount, 0);
    // Money from each flight is stored at once, but the goal is checked only with the last one, so
    // a group of flights reports at most one result.
    if (!lastFlight) return BarResult::None;
    const int step = std::clamp(getIntValue(keys::show_reward_times, 0), 0, kThirds - 1);
    // The goal is cumulative: with 1000 per third and one third already rewarded, the money must
    // reach 2000. One call moves on by one third at most, even if the money has passed two goals.
    if (money < moneyData[level] * (step + 1)) return BarResult::None;
    if (step + 1 < kThirds) {
        setIntValue(keys::show_reward_times, step + 1);
        return BarResult::ThirdReward;
    }
    setIntValue(keys::show_reward_times, 0);
    return BarResult::BoardComplete;
}

int moneyBarPercent() {
    const int level = GameDreamDash::boardLevel();
    const long long money = std::max(0, getIntValue(keys::collect_money, 0));
    // The full bar is three thirds: 1500 collected at 1000 per third gives 150000 / 3000 = 50. The
    // product is taken in long long so a large sum cannot overflow, and the result stops at 100.
    return static_cast<int>(std::min<long long>(100, money * 100 / (moneyData[level] * kThirds)));
}

int goldStars() { return std::max(0, getIntValue(keys::gold_star_(GameDreamDash::boardLevel()), 0)); }
std::string goldStarText(int gold) { return "+" + formatThousands(gold); }

void addGoldStars(int n) { addIntValue(keys::gold_star_(GameDreamDash::boardLevel()), n, 0); }

int completeBoard() {
    const int set = GameDreamDash::boardSet();
    const int old = GameDreamDash::boardLevel();
    // Computed first, because goldStars() looks up its key by the current level, which changes
    // below. The coins are only returned here, not credited.
    const int coins = moneyTotalData[old] + goldStars();
    int level = old + 1;
    int newSet = set;
    setIntValue(keys::collect_money, 0);
    setBoolValue(keys::initDeamData, false);
    setIntValue(keys::dice_level_old, old);
    setBoolValue(keys::showDiceLevelAni, true);
    // After the last level the next set begins at level 0; otherwise the set stays and only the
    // level rises.
    if (level > kBoardLevels - 1) {
        level = 0;
        newSet = set + 1;
        setIntValue(keys::dice_index, newSet);
        setBoolValue(keys::bCompleteAllBoards, true);
    }
    // The gold star key depends on the level alone and is used again in the next set, so the old
    // count must be cleared before the new board starts.
    setIntValue(keys::gold_star_(level), 0);
    setIntValue(keys::dice_level_(newSet), level);
    return coins;
}

std::array<Item, 3> drawThirdReward() {
    static constexpr std::array<int, 13> kinds{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20};
    const int dice = randInt() % 2 + 1;
    const int kind = kinds[randInt() % kinds.size()];
    int amount = randInt() % 2 + 1;
    // The 1 or 2 drawn above stands unless the kind is a timed booster, which gets 10 to 15, or
    // coins, which get 2000.
    if (kind >= kItemRemoveBoosterTimed && kind <= kItemShapeBoosterTimed) amount = randInt() % 6 + 10;
    if (kind == kItemCoins) amount = 2000;
    return {{{kItemGoldStars, 1500}, {kItemDreamDashDice, dice}, {kind, amount}}};
}

Item drawMysteryBox() {
    const int kind = rewardItemKinds[randInt() % rewardItemKinds.size()];
    return {kind, rewardAmount(kind, 2000, randInt() % 2 + 1)};
}

Item nextTimeGift() {
    const int kind = rewardItemKinds[cycle().giftCycleIndex % rewardItemKinds.size()];
    // Kinds are given in list order and start over at the end; only the amount can be random.
    cycle().giftCycleIndex = (cycle().giftCycleIndex + 1) % static_cast<int>(rewardItemKinds.size());
    return {kind, rewardAmount(kind, 1000, 1)};
}

int drawGiftSquare() {
    // While a gift is showing, its stored square is kept, so repeated calls agree. Otherwise each
    // call draws a new square and stores it.
    if (!getBoolValue(keys::showGiftTime, false))
        setIntValue(keys::timeGiftPos, giftSquares[randInt() % giftSquares.size()]);
    return std::clamp(getIntValue(keys::timeGiftPos, 0), 0, kSquares);
}

}  // namespace peaks::dreamdash
