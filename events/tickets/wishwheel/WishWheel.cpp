/*
 * Keeps the wheel's rules and its stored progress. Tickets, bonus and spin count live under three
 * keys, and their readers fall back to the values reset() writes, so an unset key acts like a new
 * wheel. A spin calls drawSector(), takeSpinTickets() and keepBonus() in turn; none of them checks
 * that enough tickets are held, so the caller does that first.
 */
#include "events/tickets/wishwheel/WishWheel.h"

#include <algorithm>

#include "core/GameState.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/Random.h"
#include "eventkit/EventClock.h"
#include "names/KeyNames.h"

namespace peaks::tickets {

namespace {

struct State {
    eventkit::EventClock clock{keys::wish_wheel_endtime, WishWheel::kWindow};
};
State& state() { return gameState<State>(); }

// The index is the sector's place on the wheel, 45 degrees apart. rotationOf() searches by value,
// so the percentages have to stay distinct.
constexpr int kWheelPercent[WishWheel::kSectors] = {100, 50, 200, 30, 120, 90, 160, 70};
constexpr int kRewardCount[WishWheel::kPackEntries] = {18000, 2, 2, 2, 2};
// Runs parallel to kRewardCount: entry i gives kRewardCount[i], raised by the bonus, of item
// kRewardItems[i].
constexpr int kRewardItems[WishWheel::kPackEntries] = {11, 0, 2, 1, 5};
constexpr int kCoinsItem = 11;
constexpr int kSectorAngle = 45;
// The spins a sector waits for before it can be hit.
constexpr int kSpinsBefore[WishWheel::kSectors] = {3, 0, 10, 0, 5, 0, 7, 0};

}  // namespace

int WishWheel::getLeftTime() { return state().clock.timeLeft(); }
void WishWheel::setEndTime(int end) { state().clock.setEndTime(end); }

void WishWheel::reset() {
    setIntValue(keys::ww_spin_times, 0);
    setIntValue(keys::wwreward, kBaseBonus);
    setIntValue(keys::wwt, kSpinCost);
}

int WishWheel::tickets() { return std::max(0, getIntValue(keys::wwt, kSpinCost)); }
void WishWheel::addTickets(int n) { setIntValue(keys::wwt, std::max(0, addIntValue(keys::wwt, n, kSpinCost))); }
int WishWheel::bonus() { return std::max(kBaseBonus, getIntValue(keys::wwreward, kBaseBonus)); }
int WishWheel::spinTimes() { return std::max(0, getIntValue(keys::ww_spin_times, 0)); }

int WishWheel::sectorPercent(int sector) { return sector >= 0 && sector < kSectors ? kWheelPercent[sector] : 0; }

float WishWheel::rotationOf(int bonus) {
    for (int k = 0; k < kSectors; ++k)
        if (kWheelPercent[k] == bonus) return static_cast<float>(k * kSectorAngle);
    return 0.0f;
}

bool WishWheel::isSectorAllowed(int sector, int spins) {
    return sector >= 0 && sector < kSectors && spins >= kSpinsBefore[sector];
}

int WishWheel::drawSector() {
    // Read before the count goes up, so the first spin draws with 0 earlier spins and can hit only
    // 50, 30, 90 or 70. Those four sectors never wait, so the redraw loop always has some it can
    // accept.
    const int d = spinTimes();
    addIntValue(keys::ww_spin_times, 1, 0);
    int s = randInt() % kSectors;
    while (!isSectorAllowed(s, d)) s = randInt() % kSectors;
    return s;
}

void WishWheel::takeSpinTickets() { setIntValue(keys::wwt, std::max(0, tickets() - kSpinCost)); }

bool WishWheel::keepBonus(int percent) {
    // An equal hit is no gain: the bonus stays and the result is false.
    if (percent <= bonus()) return false;
    setIntValue(keys::wwreward, percent);
    return true;
}

int WishWheel::packItem(int entry) { return entry >= 0 && entry < kPackEntries ? kRewardItems[entry] : -1; }

int WishWheel::packAmount(int entry, int bonus) {
    if (entry < 0 || entry >= kPackEntries) return 0;
    const float b = static_cast<float>(std::max(kBaseBonus, bonus));
    // A bonus of 30 makes 18000 coins 23400, cut to 23000 by the next step, and 2 items 2.6, cut
    // to 2. Amounts up to 1000 skip the rounding to thousands.
    int a = static_cast<int>(static_cast<float>(kRewardCount[entry]) * (b / 100.0f + 1.0f));
    if (a > 1000) a = a / 1000 * 1000;
    return a;
}

WishWheel::Pack WishWheel::packAmounts(int bonus) {
    Pack pack{};
    for (int i = 0; i < kPackEntries; ++i) pack[i] = packAmount(i, bonus);
    return pack;
}

WishWheel::Pack WishWheel::grantPack() {
    // Worked out before reset(), which puts the bonus back to the base and would shrink the pack.
    const Pack pack = packAmounts(bonus());
    for (int i = 0; i < kPackEntries; ++i) {
        if (kRewardItems[i] == kCoinsItem)
            ItemCoinsCount::addCount(pack[i]);
        else
            ItemManager::addCount(kRewardItems[i], pack[i]);
    }
    reset();
    return pack;
}

}  // namespace peaks::tickets
