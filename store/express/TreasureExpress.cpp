/*
 * Keeps a run's tickets, refreshes, pointer slot, seats and round in one record and applies the
 * rules that change them. A spin pays in takeSpin(), gets its stop from drawSteps() and is stored
 * by setWheelIndex() and landPrize(). Once four prizes have landed, refresh() and requestBuy()
 * stop refusing. A request carries the set as text, and grant() credits from that text first, so
 * seats that changed since do not alter what was bought.
 */
#include "store/express/TreasureExpress.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/GameState.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/events/ActivitiesManager.h"
#include "core/TextFormat.h"
#include "engine/base/RandomSource.h"
#include "eventkit/EventClock.h"
#include "eventkit/EventPurchase.h"
#include "eventkit/EventRecord.h"
#include "names/KeyNames.h"

namespace peaks::store {

namespace {

// The three tables share the slot index: slot 5 gives item 2, 5 of it in even rounds and 10 in odd
// ones.
constexpr int kRewardItems[TreasureExpress::kWheelSlots] = {1, 3, 11, 4, 0, 2, 0, 5, 11, 6, 1, 2};
constexpr int kEvenCounts[TreasureExpress::kWheelSlots] = {1, 2, 20000, 2, 1, 5, 3, 2, 10000, 2, 3, 5};
constexpr int kOddCounts[TreasureExpress::kWheelSlots] = {3, 4, 50000, 4, 3, 10, 5, 4, 30000, 4, 5, 10};
// These must name the slots that hold item 11 in kRewardItems, since the forced draw aims at them.
constexpr int kCoinSlotA = 2, kCoinSlotB = 8;

// The end time has a key of its own, so reset() can replace the whole record without moving the
// end of the run.
struct State {
    eventkit::EventClock clock{keys::treasure_express_endtime, TreasureExpress::kWindow};
    eventkit::EventRecord record{keys::treasure_express_config, std::vector<int>(TreasureExpress::kRecordSize, 0),
                                 eventkit::EventRecord::Overflow::Clamp};
};
State& state() { return gameState<State>(); }
eventkit::EventRecord& record() { return state().record; }

// A stored number; damaged text reads as 0, out-of-range text as the nearest int.
int toInt(const std::string& text) { return eventkit::parseField(text, 0, true); }

// A seat of a stored set: a whole number or nothing.
int seatOf(const std::string& text) {
    // For empty text strtol leaves end on the terminator, just as after a clean number, so
    // emptiness needs its own test or it would pass as slot 0. "3x" and "12" both give -1.
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || end == nullptr || *end != '\0' || v < 0 || v >= TreasureExpress::kWheelSlots) return -1;
    return static_cast<int>(v);
}

bool validSlot(int s) { return s >= 0 && s < TreasureExpress::kWheelSlots; }

bool isCoinSlot(int s) { return s == kCoinSlotA || s == kCoinSlotB; }

// Whether one of the first n seats holds a coin prize.
bool coinAmongFirst(int n) {
    for (int i = 0; i < n; ++i)
        if (isCoinSlot(TreasureExpress::getWonSlot(i))) return true;
    return false;
}

// The forced draw: a + 25 moves from p stop on coin slot 2 or 8.
int forcedSteps(int p) { return (engine::rand() % 2) * 6 + 13 - p; }

}  // namespace

int TreasureExpress::endTime() { return state().clock.endTime(); }

void TreasureExpress::setEndTime(int end) { state().clock.storeEndTime(end); }

int TreasureExpress::getLeftTime() { return state().clock.timeLeft(); }

void TreasureExpress::loadConfig() { record().reload(); }

void TreasureExpress::saveConfig() { record().assign(record().values()); }

// The sign is tested before the cast, because -1 as size_t would be a huge index. The upper bound
// is left to the record.
int TreasureExpress::config(int slot) { return slot >= 0 ? record().get(static_cast<size_t>(slot)) : 0; }

void TreasureExpress::setConfig(int slot, int value) {
    if (slot < 0 || slot >= kRecordSize) return;
    record().set(static_cast<size_t>(slot), value);
}

void TreasureExpress::reset() {
    // Read before assign() replaces the record, as the new round is built from it. A negative
    // round counts as 0, so the next one is 1. The values below follow the order of the slot enum.
    const int round = config(kRound);
    // An edited round at the int cap cannot overflow into the next.
    record().assign({kSpinCost, 1, 8, 0, 0, 0, 0, 0, std::clamp(round, 0, INT_MAX - 1) + 1});
}

void TreasureExpress::addTicket(int n) {
    // Summed in long long so that a count near the int limit is clamped instead of overflowing. A
    // negative n takes tickets away, down to 0.
    const long long next = static_cast<long long>(getTickets()) + n;
    setConfig(kTickets, static_cast<int>(std::clamp<long long>(next, 0, INT_MAX)));
}

int TreasureExpress::rewardItem(int slot) { return validSlot(slot) ? kRewardItems[slot] : -1; }

int TreasureExpress::rewardCount(int slot, int round) {
    if (!validSlot(slot)) return 0;
    return round % 2 != 0 ? kOddCounts[slot] : kEvenCounts[slot];
}

TreasureExpress::SpinRefusal TreasureExpress::takeSpin() {
    // A full train is checked before the tickets, so a player short of both hears about the train.
    if (getPrizeCount() >= kSeats) return SpinRefusal::TrainFull;
    if (getTickets() < kSpinCost) return SpinRefusal::FewTickets;
    setConfig(kTickets, std::max(0, getTickets() - kSpinCost));
    return SpinRefusal::None;
}

// Helps a train that has no coin prize yet: the third prize is forced onto a coin slot in half of
// the draws, the fourth in all of them. It reads the prize count, so it must run before
// landPrize() stores this spin. From p = 5 a forced draw is 8 or 14, and 5 + 8 + 25 = 38 stops on
// slot 2, while 44 stops on slot 8.
int TreasureExpress::drawSteps(int p) {
    int a = engine::rand() % kWheelSlots;
    const int prizes = getPrizeCount();
    if (prizes == 2 && !coinAmongFirst(2)) {
        if (engine::rand() % 100 <= 49) a = forcedSteps(p);
    } else if (prizes == 3 && !coinAmongFirst(3)) {
        a = forcedSteps(p);
    }
    return a;
}

void TreasureExpress::setWheelIndex(int s) { setConfig(kWheel, s); }

int TreasureExpress::nextSeat() { return std::clamp(getPrizeCount(), 0, kSeats - 1); }

void TreasureExpress::landPrize(int s) {
    if (getPrizeCount() >= kSeats) return;
    // The seat is written before the count goes up, because nextSeat() derives it from the count.
    // With 2 prizes the third seat is filled, then the count becomes 3.
    setConfig(kFirstSeat + nextSeat(), s);
    setConfig(kPrizes, std::max(0, getPrizeCount()) + 1);
}

TreasureExpress::RefreshResult TreasureExpress::refresh() {
    if (getPrizeCount() < kSeats) return RefreshResult::NotFull;
    RefreshResult result = RefreshResult::Free;
    if (getRefreshes() < 1) {
        // The price itself is enough: a player with exactly 2000 coins may pay it.
        if (ItemCoinsCount::count() < kRefreshPrice) return RefreshResult::NeedCoins;
        ItemCoinsCount::addCount(-kRefreshPrice);
        result = RefreshResult::Paid;
    }
    // Only the count is cleared. The old slot numbers stay in the seats until new prizes overwrite
    // them, so the count decides which seats are valid.
    setConfig(kPrizes, 0);
    setConfig(kRefreshes, getRefreshes() - 1);
    return result;
}

std::string TreasureExpress::setContext() {
    // Round 3 with slots 2, 5, 8 and 0 gives "3*2*5*8*0", the form that grant() splits again.
    std::string text = std::to_string(getRound());
    for (int i = 0; i < kSeats; ++i) text += "*" + std::to_string(getWonSlot(i));
    return text;
}

bool TreasureExpress::requestBuy() {
    if (getPrizeCount() < kSeats) return false;
    return eventkit::requestEventPurchase(kActivityTreasureExpress, product(), setContext());
}

std::vector<TreasureExpress::Prize> TreasureExpress::grant(int product) {
    // The set the player saw when asking, even when a new run began in between.
    std::string bought = eventkit::purchasePayload(product);
    std::vector<std::string> pieces = splitString(bought, "*", false);
    if (pieces.size() != kSeats + 1) {
        // A payload without exactly five pieces is replaced by the current set. bought changes
        // with it, so the comparison at the end matches and a full train is still emptied.
        bought = setContext();
        pieces = splitString(bought, "*", false);
    }
    // The round comes from the bought set, not the record, so the amounts keep the parity of the
    // request. "3*2*5*8*0" credits 50000 and 30000 of item 11, 10 of item 2 and 3 of item 1.
    const int round = toInt(pieces[0]);
    std::vector<Prize> granted;
    for (int i = 0; i < kSeats; ++i) {
        const int s = seatOf(pieces[1 + i]);
        // An unreadable seat is skipped, so the returned list can be shorter than four.
        if (!validSlot(s)) continue;
        const Prize prize{rewardItem(s), rewardCount(s, round)};
        ItemManager::addCount(prize.item, prize.amount);
        granted.push_back(prize);
    }
    // Emptied here, with the grant: the player never pays twice for one train.
    if (getPrizeCount() >= kSeats && setContext() == bought) setConfig(kPrizes, 0);
    return granted;
}

}  // namespace peaks::store
