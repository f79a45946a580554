/*
 * Holds the rules and the saved state of a monopoly run. Position, stages, cash, extra coins, dice
 * and tickets are read from integer keys on each call and written back at once, while the end time
 * goes through the clock in State. Additions pass through sum(), which keeps them from 0 to
 * INT_MAX. A run starts with reset, spends dice and cash through takeDie and build, and ends in
 * collectBigReward, which pays and resets.
 */
#include "events/board/monopoly/Monopoly.h"

#include <algorithm>
#include <climits>

#include "core/GameClock.h"
#include "core/GameState.h"
#include "core/ItemCoinsCount.h"
#include "core/KeyValue.h"
#include "engine/base/RandomSource.h"
#include "eventkit/EventClock.h"
#include "names/KeyNames.h"

namespace peaks::board {

namespace {

struct State {
    eventkit::EventClock clock{keys::monopoly_endTime, Monopoly::kWindow};
};
State& state() { return gameState<State>(); }

// Adding in long long keeps the int from overflowing before the clamp: INT_MAX plus 1 stays
// INT_MAX, and 3 minus 5 gives 0.
int sum(int a, long long n) { return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + n, 0, INT_MAX)); }

}  // namespace

int Monopoly::endTime() { return state().clock.endTime(); }
void Monopoly::setEndTime(int end) { state().clock.setEndTime(end); }
int Monopoly::getLeftTime() { return state().clock.timeLeft(); }

void Monopoly::reset() {
    setIntValue(keys::monopoly_user_pos, 0);
    setIntValue(keys::monopoly_finish_count, 0);
    setIntValue(keys::monopoly_extra_coin, 0);
    setIntValue(keys::monopoly_cash_count, 0);
    setIntValue(keys::monopoly_dice_count, kStartDice);
}

bool Monopoly::shouldAutoShow() {
    const long long now = getNowSecs();
    const long long left = static_cast<long long>(endTime()) - now;
    const bool fresh = left >= 259186 && left <= kWindow;
    const bool ticketsWait = left > 0 && left <= kWindow && tickets() == 12;
    if (!fresh && !ticketsWait) return false;
    // Either reason above is enough, but the time of the last showing is checked for both. A
    // stored 0 counts as not shown yet and passes at once.
    const int shown = getIntValue(keys::monopoly_showtime, 0);
    return shown == 0 || eventkit::shownLongAgo(shown, 720);
}

void Monopoly::setShowTime() { setIntValue(keys::monopoly_showtime, getNowSecs()); }

int Monopoly::getDiceCount() { return getIntValue(keys::monopoly_dice_count, kStartDice); }
void Monopoly::addDice(int n) { setIntValue(keys::monopoly_dice_count, sum(std::max(0, getDiceCount()), n)); }
int Monopoly::tickets() { return getIntValue(keys::monopoly_ticket, 0); }
void Monopoly::addTickets(int n) { setIntValue(keys::monopoly_ticket, sum(std::max(0, tickets()), n)); }

// Tickets short of a full dozen count for nothing: 2 dice and 30 tickets give 2 + 2 * 3 = 8.
// convertTickets follows the same rule, so the total shown does not change when the tickets are
// exchanged.
int Monopoly::usableDice() { return sum(std::max(0, getDiceCount()), static_cast<long long>(std::max(0, tickets()) / 12) * 3); }

void Monopoly::convertTickets() {
    const int t = tickets();
    if (t < 12) return;
    addDice(static_cast<int>(std::min<long long>(static_cast<long long>(t / 12) * 3, INT_MAX)));
    // Only the remainder is kept, so 30 tickets add 6 dice and leave 6 tickets, and calling again
    // changes nothing.
    setIntValue(keys::monopoly_ticket, t % 12);
}

int Monopoly::position() { return std::clamp(getIntValue(keys::monopoly_user_pos, 0), 0, kSquares - 1); }
// The second modulo brings negative values back onto the loop: -1 becomes (-1 + 24) % 24 = 23, and
// 26 becomes 2.
void Monopoly::setPosition(int square) { setIntValue(keys::monopoly_user_pos, ((square % kSquares) + kSquares) % kSquares); }
int Monopoly::finishCount() { return std::clamp(getIntValue(keys::monopoly_finish_count, 0), 0, kStages); }
int Monopoly::cash() { return std::max(0, getIntValue(keys::monopoly_cash_count, 0)); }
void Monopoly::addCash(int n) { setIntValue(keys::monopoly_cash_count, sum(cash(), n)); }
int Monopoly::extraCoins() { return std::max(0, getIntValue(keys::monopoly_extra_coin, 0)); }
void Monopoly::addExtraCoins(int n) { setIntValue(keys::monopoly_extra_coin, sum(extraCoins(), n)); }

std::optional<int> Monopoly::nextPrice() {
    const int f = finishCount();
    if (f >= kStages) return std::nullopt;
    return kBuildCost[f];
}

bool Monopoly::canBuild() {
    const std::optional<int> price = nextPrice();
    return price && cash() >= *price;
}

// Cash equal to the price already counts as enough to build, so this and canBuild are never both
// true. Without dice and without enough cash both are false.
bool Monopoly::rollShown() {
    const std::optional<int> price = nextPrice();
    return price && getDiceCount() >= 1 && cash() < *price;
}

bool Monopoly::build() {
    if (!canBuild()) return false;
    // The price is read before the stage count rises, since nextPrice would then give the
    // following stage's price. canBuild has just shown that a price exists, so the dereference is
    // valid.
    const int price = *nextPrice();
    addCash(-price);
    setIntValue(keys::monopoly_finish_count, finishCount() + 1);
    return true;
}

int Monopoly::collectBigReward() {
    if (!bigRewardDue()) return 0;
    // The sum is taken before reset clears the extra coins. reset also sets the stage count to 0,
    // so a second call finds nothing due and pays nothing.
    const int paid = sum(kBigReward, extraCoins());
    ItemCoinsCount::addCount(paid);
    reset();
    return paid;
}

bool Monopoly::takeDie() {
    if (getDiceCount() < 1) return false;
    addDice(-1);
    return true;
}

int Monopoly::drawStepCash() { return 185 + engine::rand() % 30; }

// Only describes what a square does; paying is left to the caller. The amount is a quantity of
// cash, coins or items, but a number of steps for the plane: 12 steps from square 6 end on square
// 18, which has no effect of its own.
Monopoly::LandingEffect Monopoly::landing(int square) {
    switch (square) {
        case 0: return {Landing::Cash, kItemNone, 3000};
        case 1: return {Landing::Item, kItemRemoveBooster, 1};
        case 3:
        case 14: return {Landing::RandomReward, kItemNone, 0};
        case kPlaneSquare: return {Landing::Plane, kItemNone, kPlaneSteps};
        case 9: return {Landing::Coins, kItemCoins, 1000};
        case 11: return {Landing::Item, kItemWildCard, 1};
        case kBoxSquare: return {Landing::FourBoxes, kItemNone, 0};
        case 17: return {Landing::Coins, kItemCoins, 1500};
        case 21: return {Landing::Item, kItemFiveMoreCards, 1};
        case 23: return {Landing::Coins, kItemCoins, 1500};
        default: return {};
    }
}

void Monopoly::payRandomReward(int r) {
    switch (r) {
        case 0: addCash(8000); break;
        case 1: addDice(1); break;
        case 2: addExtraCoins(5000); break;
        default: break;
    }
}

// Kinds 7 to 10 get 10 to 15 and coins get 2000 to 2599; a kind without a case gets a single item.
int Monopoly::boxRewardCount(int kind) {
    switch (kind) {
        case 7:
        case 8:
        case 9:
        case 10: return 10 + engine::rand() % 6;
        case kItemCoins: return 2000 + engine::rand() % 600;
        case kItemUnlimitedLives: return 30;
        default: return 1;
    }
}

std::array<Item, 3> Monopoly::drawStageReward() {
    return {{{kItemCoins, 2000}, {engine::rand() % 6, 1}, {kItemMonopolyDice, 1}}};
}

}  // namespace peaks::board
