/*
 * Keeps the dream dash's rules and stored progress without needing a screen. Dice, tickets, board
 * set, board level and gift time are read from and written to the key-value store or UserDefault
 * on each call, while the event clock and the first-buy flag sit in one shared State. Tickets
 * build up separately and become dice only when convertTickets runs; until then shownDice adds
 * their worth for display. The free functions at the end supply the arrow's movement and the dice
 * values.
 */
#include "events/dreamjackpot/dreamdash/GameDreamDash.h"

#include <algorithm>

#include "core/GameClock.h"
#include "core/GameState.h"
#include "core/HomeHooks.h"
#include "core/Utils.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "core/Notices.h"
#include "core/Random.h"
#include "engine/storage/UserDefault.h"
#include "eventkit/EventClock.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"

namespace peaks::dreamdash {

namespace {

// The firstBuy flag is held in memory only and starts out false.
struct State {
    eventkit::EventClock clock{keys::dream_endTime, kWindow};
    bool firstBuy = false;
};
State& state() { return gameState<State>(); }

constexpr int kGiftCycle = 600;
constexpr int kAutoShowStart = 15, kAutoShowPause = 1020;
constexpr int kGiftLevel = 30;

// Times stored as doubles, like every end time; a damaged value reads as 0.
int readSeconds(const StoredKey& key) {
    // The range test comes before the cast because converting a double outside int's range is
    // undefined. NaN fails both comparisons and so also reads as 0.
    const double v = engine::UserDefault::getInstance()->getDoubleForKey(key.str().c_str(), 0.0);
    return v > -2147483648.0 && v < 2147483647.0 ? static_cast<int>(v) : 0;
}
void writeSeconds(const StoredKey& key, int v) {
    engine::UserDefault::getInstance()->setDoubleForKey(key.str().c_str(), static_cast<double>(v));
}

}  // namespace

int GameDreamDash::getLeftTime() { return state().clock.timeLeft(); }
void GameDreamDash::setEndTime(int end) { state().clock.setEndTime(end); }

void GameDreamDash::reset() {
    const int now = getNowSecs();
    setIntValue(keys::m_arrowIndex, 0);
    setIntValue(keys::show_reward_times, 0);
    setIntValue(keys::dice_index, 1);
    setIntValue(keys::dice_level_(1), 0);
    setBoolValue(keys::initDeamData, false);
    setIntValue(keys::dice_count, 3);
    setIntValue(keys::dream_ticket, 0);
    setIntValue(keys::collect_money, 0);
    state().clock.storeEndTime(now + kWindow);
    setIntValue(keys::dice_level_old, 0);
    setBoolValue(keys::showDiceLevelAni, false);
    setIntValue(keys::gold_star_(0), 0);
    writeSeconds(keys::giftTime_endTime, now + kGiftCycle);
}

// Shows the event by itself only while it runs, and only in its first seconds (more than 431985 of
// 432000 left) or with a ticket bar at exactly 12. A stored show time of 0 means it has not been
// shown yet; otherwise the pause must have passed.
bool GameDreamDash::shouldAutoShow() {
    const int left = getLeftTime();
    if (left <= 0) return false;
    const bool fresh = left > kWindow - kAutoShowStart;
    const bool fullFill = getIntValue(keys::dream_ticket, 0) == kTicketsPerFill;
    if (!fresh && !fullFill) return false;
    const int shown = getIntValue(keys::dream_showtime, 0);
    return shown == 0 || eventkit::shownLongAgo(shown, kAutoShowPause);
}

// The last argument, 3, is the starting count that the other reads here also fall back on; the
// three have to stay equal. A negative n may take dice away, and the result is raised to 0 before
// listeners hear of it.
void GameDreamDash::addDice(int n) {
    addIntValue(keys::dice_count, n, 3);
    if (getIntValue(keys::dice_count, 3) < 0) setIntValue(keys::dice_count, 0);
    postNotice(notice::add_dice_num);
}

void GameDreamDash::setDiceCount(int n) { setIntValue(keys::dice_count, std::max(0, n)); }
int GameDreamDash::getDiceCount() { return std::max(0, getIntValue(keys::dice_count, 3)); }
int GameDreamDash::getTickets() { return std::max(0, getIntValue(keys::dream_ticket, 0)); }

void GameDreamDash::addTickets(int n) {
    addIntValue(keys::dream_ticket, n, 0);
    if (getIntValue(keys::dream_ticket, 0) < 0) setIntValue(keys::dream_ticket, 0);
}

// The sum is made in 64 bits and capped, so a huge stored dice count can't wrap round to a
// negative badge.
int GameDreamDash::shownDice() {
    const long long dice = static_cast<long long>(getDiceCount()) + getTickets() / kTicketsPerFill * kDicePerFill;
    return static_cast<int>(std::min<long long>(dice, 2147483647));
}

// Only full bars are exchanged and the rest stays: 29 tickets give 2 * 3 = 6 dice and leave 5.
void GameDreamDash::convertTickets() {
    const int t = getTickets();
    if (t < kTicketsPerFill) return;
    addDice(t / kTicketsPerFill * kDicePerFill);
    setIntValue(keys::dream_ticket, t % kTicketsPerFill);
}

int GameDreamDash::boardSet() { return std::max(1, getIntValue(keys::dice_index, 1)); }

// Each board set has its own level key. The clamp lets callers use the result directly as an index
// into the five-board tables.
int GameDreamDash::boardLevel() {
    return std::clamp(getIntValue(keys::dice_level_(boardSet()), 0), 0, kBoardLevels - 1);
}

// With the gift due at 1000, a call at 700 gives 300, calls from 1000 to 1599 give -1, and a call
// at 1600 stores 2200 and returns 600. Reading the countdown can therefore start a new cycle. A
// due time more than 600 seconds ahead also gives -1. The 64-bit now keeps the subtractions from
// overflowing.
int GameDreamDash::getGiftTimeLeft() {
    if (currentLevel() <= kGiftLevel) return -1;
    const long long now = getNowSecs();
    const int due = readSeconds(keys::giftTime_endTime);
    if (due != 0 && now - due <= kGiftCycle - 1) {
        if (now >= due) return -1;
        return due - now < kGiftCycle + 1 ? static_cast<int>(due - now) : -1;
    }
    writeSeconds(keys::giftTime_endTime, static_cast<int>(now) + kGiftCycle);
    return kGiftCycle;
}

// A due time of 0 counts as none, so the next getGiftTimeLeft above the gift level starts a full
// cycle.
void GameDreamDash::restartGiftCycle() {
    writeSeconds(keys::giftTime_endTime, 0);
    setBoolValue(keys::showGiftTime, false);
    setBoolValue(keys::getGiftTime, false);
}

void GameDreamDash::open() {
    showLayer(getBoolValue(keys::showDreamDashLevelGuide, false) ? kLayerDreamDash : kLayerDreamDashLevel);
}

engine::Vec2 designPoint(float x, float y) { return {isWideScreen() ? x + 80 : x, y}; }

bool& GameDreamDash::bFirstBuy() { return state().firstBuy; }

// From index 0 the arrow lands on square 1; from 29 it wraps to index 0, which is square 30.
std::pair<int, int> stepFrom(int index) {
    const int d = std::clamp(index, 0, kSquares - 1);
    return {(d + 1) % kSquares, d + 1};
}

// Both numbers are drawn before the first-roll check, so the fixed 2 and 4 use up as many random
// draws as an ordinary roll.
std::pair<int, int> rollDice() {
    const int r1 = randInt(), r2 = randInt();
    if (!getBoolValue(keys::firstDashTool, false)) {
        setBoolValue(keys::firstDashTool, true);
        return {2, 4};
    }
    return {r1 % 6 + 1, r2 % 6 + 1};
}

}  // namespace peaks::dreamdash
