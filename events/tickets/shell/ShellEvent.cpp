/*
 * Keeps the rules and stored numbers of the climb: tickets, floor, ghost floor and treats are
 * integer keys, the finds one joined text. start takes the price and sets floor 0, a pick then
 * either raises the floor or records the ghost, and collect or giveUp puts the keys back. The
 * caller owns the Counts that these methods change; pick leaves saving them to the caller, while
 * collect and giveUp save them emptied.
 */
#include "events/tickets/shell/ShellEvent.h"

#include <algorithm>
#include <climits>

#include "core/GameClock.h"
#include "core/GameState.h"
#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/Random.h"
#include "core/TextFormat.h"
#include "core/lives/LayerLives.h"
#include "engine/storage/UserDefault.h"
#include "eventkit/EventClock.h"
#include "eventkit/EventRecord.h"
#include "names/KeyNames.h"

namespace peaks::tickets {

namespace {

struct State {
    eventkit::EventClock clock{keys::shell_endTime, ShellEvent::kWindow};
};
State& state() { return gameState<State>(); }

// Per find of each kind: coins, lives minutes, boosters, timed boosters in minutes.
constexpr int kRewardsCounts[ShellEvent::kKinds] = {1500, 30, 1, 1, 1, 1, 1, 1, 10, 10, 10, 10, 1};
// The treat's price in hundreds of coins by the treats already bought.
constexpr int kTreatCosts[] = {0, 150, 150, 350, 350, 350, 350, 350, 350, 350, 350, 350};
constexpr int kMaxTreatIndex = 10;
constexpr int kTicketCoins = 2000;
constexpr int kMinLengthOfList = 22;
constexpr int kLivesKind = 1;

bool countsAsStart(int kind) { return (kind >= 2 && kind <= 7) || kind == 12; }
// Lives count as minutes too, so collect has to test for them before it asks this.
bool countsAsMinutes(int kind) { return kind == kLivesKind || (kind >= 8 && kind <= 11); }
// The GameItem a booster kind pays.
int itemOf(int kind) { return kind == 7 ? 0 : kind == 12 ? 1 : kind >= 8 ? kind - 1 : kind; }

// The found counts are not touched here; giveUp clears them itself.
void endClimb() {
    setIntValue(keys::shell_ticket, 0);
    setIntValue(keys::shell_floor, -1);
    setIntValue(keys::ghost_floor, -1);
    setIntValue(keys::treat_idx, 0);
}

}  // namespace

int ShellEvent::getLeftTime() { return state().clock.timeLeft(); }
void ShellEvent::setEndTime(int end) { state().clock.setEndTime(end); }

void ShellEvent::reset() {
    setIntValue(keys::shell_ticket, 0);
    setIntValue(keys::shell_floor, -1);
    setIntValue(keys::ghost_floor, -1);
    setIntValue(keys::treat_idx, 0);
}

int ShellEvent::getTickets() { return std::clamp(getIntValue(keys::shell_ticket, kMaxTickets), 0, kMaxTickets); }
// The stored value is capped before adding; the won layer adds only below ten.
void ShellEvent::addTicket(int n) { setIntValue(keys::shell_ticket, std::max(0, getTickets() + n)); }

bool ShellEvent::shouldAutoShow() {
    const int left = state().clock.endTime() - getNowSecs();
    // True for the first 14 seconds, with 259186 to 259200 left. The other case holds at any time
    // of the run with ten tickets stored, and both still wait for the pause since the last
    // showing.
    const bool justStarted = left >= kWindow - kStartWindow && left <= kWindow;
    const bool ready = left > 0 && left <= kWindow && getIntValue(keys::shell_ticket, kMaxTickets) >= kMaxTickets;
    if (!justStarted && !ready) return false;
    const int last = getIntValue(keys::last_shell_showtime, 0);
    return last == 0 || eventkit::shownLongAgo(last, kShowPause);
}

void ShellEvent::setShowTime() { setIntValue(keys::last_shell_showtime, getNowSecs()); }

int ShellEvent::floor() { return getIntValue(keys::shell_floor, -1); }
int ShellEvent::ghostFloor() { return getIntValue(keys::ghost_floor, -1); }
int ShellEvent::treats() { return std::max(0, getIntValue(keys::treat_idx, 0)); }

int ShellEvent::rewardCount(int kind) { return kind >= 0 && kind < kKinds ? kRewardsCounts[kind] : 0; }

// Kind 3 with amount 2 reads x2, kind 1 with 30 reads 30min, and coins get no mark.
std::string ShellEvent::label(int kind, int amount) {
    return std::string(countsAsStart(kind) ? "x" : "") + std::to_string(amount) + (countsAsMinutes(kind) ? "min" : "");
}

// After 0, 1 and 3 treats the price is 0, 15000 and 35000 coins, so the first of a climb is free.
// Larger counts are held at index 10, which keeps the read inside the table.
int ShellEvent::treatCost(int bought) { return kTreatCosts[std::clamp(bought, 0, kMaxTreatIndex)] * 100; }

ShellEvent::Counts ShellEvent::parseRewards(const std::string& text) {
    Counts counts{};
    // Thirteen one-digit counts with twelve stars make 25 characters, so the shortest full list
    // passes.
    if (text.size() <= kMinLengthOfList) return counts;
    const std::vector<std::string> pieces = splitString(text, "*", false);
    if (pieces.size() < static_cast<size_t>(kKinds)) return counts;
    for (int j = 0; j < kKinds; ++j) counts[j] = eventkit::parseField(pieces[j], 0);
    return counts;
}

ShellEvent::Counts ShellEvent::loadRewards() {
    return parseRewards(engine::UserDefault::getInstance()->getStringForKey(StoredKey(keys::shell_rewards).str().c_str(), std::string()));
}

void ShellEvent::saveRewards(const Counts& counts) {
    engine::UserDefault::getInstance()->setStringForKey(StoredKey(keys::shell_rewards).str().c_str(),
                                                        eventkit::EventRecord::join({counts.begin(), counts.end()}));
}

// Seven tickets lack three and cost 6000; a negative count is taken as none and costs 20000.
int ShellEvent::startPrice(int tickets) { return tickets >= kMaxTickets ? 0 : (kMaxTickets - std::max(0, tickets)) * kTicketCoins; }

ShellEvent::StartResult ShellEvent::start() {
    const int price = startPrice(getIntValue(keys::shell_ticket, kMaxTickets));
    if (price > ItemCoinsCount::count()) return StartResult::NeedCoins;
    if (price > 0) ItemCoinsCount::addCount(-price);
    // Has to come before the floor is set to 0, as it writes -1 there. It also uses up the tickets
    // and forgets the last ghost and the treats.
    endClimb();
    setIntValue(keys::shell_floor, 0);
    return price > 0 ? StartResult::Paid : StartResult::Free;
}

std::array<int, 4> ShellEvent::fillShells() {
    std::array<int, 4> contents{};
    for (int& c : contents) {
        // Each step works on the result of the one before: this draw gives 0 to 12, the clock step
        // may replace it with 9 to 12, and the last turns about half of the 7s and 12s into 2 to
        // 5, including a 12 from the clock step. Shells may repeat a kind.
        c = randInt() % kKinds;
        // Timed boosters come more often in half of each ten seconds.
        if (randInt() % 100 <= 24 && getNowSecs() % 10 <= 4) c = randInt() % 4 + 9;
        if ((c == 12 || c == 7) && randInt() % 100 <= 49) c = randInt() % 4 + 2;
    }
    return contents;
}

// The part taken off is 0 up to floor 4, 1 from floor 5, 2 from 15 and 3 from 25, so the range
// falls from 5..7 to 2..4 and the ghost is forced sooner near the top.
int ShellEvent::drawThreshold(int f) { return randInt() % 3 + 5 - (std::min(f, kFloors) + 5) / 10; }

// Later rules win. The ghost is moved off the tapped shell on floors 0 to 3 and within two floors
// of the last one, but a gap that reaches the threshold puts it under the tap regardless. With g
// 25, floor 27 and threshold 2, the gap of 2 first moves it away and then brings it back.
int ShellEvent::ghostShellFor(int tapped, int f, int g, int clockPick, int threshold) {
    const int top = std::min(f, kFloors);
    int ghost = clockPick;
    if (f < 4 && ghost == tapped) ghost = (tapped + 1) % 4;
    if (top - g <= 2 && ghost == tapped) ghost = (tapped + 1) % 4;
    if (top - g >= threshold) ghost = tapped;
    return ghost;
}

// The index i has to be 0 to 3, as it is used unchecked.
ShellEvent::Pick ShellEvent::pick(int i, Counts& counts) {
    Pick result;
    const int f = std::max(0, floor());
    result.contents = fillShells();
    const int ghost = ghostShellFor(i, f, ghostFloor(), getNowSecs() % 4, drawThreshold(f));
    // fillShells never gives 13, so the find is the ghost exactly in this case. The floor then
    // stays, and the gap to the last ghost starts again from 0.
    if (ghost == i) setIntValue(keys::ghost_floor, std::min(f, kFloors));
    result.contents[ghost] = kGhost;
    result.kind = result.contents[i];
    if (result.kind < kGhost) {
        counts[result.kind] = counts[result.kind] < INT_MAX ? counts[result.kind] + 1 : INT_MAX;
        setIntValue(keys::shell_floor, std::min(f, kFloors) + 1);
    }
    return result;
}

ShellEvent::TreatResult ShellEvent::buyTreat() {
    const int t = std::min(treats(), kMaxTreatIndex);
    const int price = treatCost(t);
    if (price > ItemCoinsCount::count()) return TreatResult::NeedCoins;
    // The stored count stops at 11, since t is at most 10.
    setIntValue(keys::treat_idx, t + 1);
    ItemCoinsCount::addCount(-price);
    return TreatResult::Bought;
}

int ShellEvent::payAmount(const Counts& counts, int kind, bool atTop) {
    if (kind < 0 || kind >= kKinds) return 0;
    const bool topCoins = kind == 0 && atTop;
    // At the top the coins count as found at least once.
    const long long n = topCoins ? std::max(1, counts[kind]) : std::max(0, counts[kind]);
    // Three coin finds pay 4500 below the top and 104500 at it. The sum is made in long long and
    // held at INT_MAX, so a huge count cannot overflow.
    const long long amount = n * kRewardsCounts[kind] + (topCoins ? kTopBonus : 0);
    return static_cast<int>(std::min<long long>(amount, INT_MAX));
}

void ShellEvent::collect(Counts& counts) {
    // Read before paying, because giveUp at the end sets the floor to -1.
    const bool atTop = floor() > kFloors - 1;
    // Minutes are paid as seconds: two finds of lives, 60 minutes, give 3600. The cap at INT_MAX /
    // 60 keeps that product within int.
    for (int j = 0; j < kKinds; ++j) {
        const int a = payAmount(counts, j, atTop);
        if (a <= 0) continue;
        if (j == 0)
            ItemCoinsCount::addCount(a);
        else if (j == kLivesKind)
            LayerLives::addUnlimitedLivesTime(std::min(a, INT_MAX / 60) * 60);
        else if (countsAsMinutes(j))
            ItemManager::addUnlimitedTime(itemOf(j), std::min(a, INT_MAX / 60) * 60);
        else
            ItemManager::addReward(itemOf(j), a);
    }
    // Empties the counts once they are paid, so a second collect would pay nothing.
    giveUp(counts);
}

void ShellEvent::giveUp(Counts& counts) {
    counts.fill(0);
    endClimb();
    saveRewards(counts);
}

}  // namespace peaks::tickets
