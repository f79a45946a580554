/*
 * Runs the tournament's rules: its period, the player's stars and rank, the generated opponents
 * and the reward mail. Opponents get final star targets at reset, and refreshStars scales these by
 * the time elapsed into a cached list that ranking reads. The player is not in that list; the
 * getters slot them in at their rank. Period, targets, names and counters are kept under storage
 * keys, while State holds the working copies. A round must be paid out before its index, stars and
 * end time are replaced.
 */
#include "events/progress/tournament/Tournament.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "core/GameClock.h"
#include "core/GameState.h"
#include "core/KeyValue.h"
#include "core/Language.h"
#include "core/LevelProgress.h"
#include "core/Random.h"
#include "core/TextFormat.h"
#include "engine/storage/UserDefault.h"
#include "eventkit/EventClock.h"
#include "eventkit/EventRecord.h"
#include "home/inbox/LayerInbox.h"
#include "names/KeyNames.h"
#include "events/progress/tournament/OpponentNames.h"

namespace peaks::progress {

const std::array<int, Tournament::kPlayers> Tournament::endStars = {174, 90, 80, 54, 46, 42, 28, 25, 23, 19,
                                                                    14, 14, 11, 11, 11, 9, 8, 6, 6, 5,
                                                                    5, 4, 4, 3, 3, 3, 2, 1, 1, 1};
const std::array<int, Tournament::kPaidPlaces> Tournament::rewardCoins = {90000, 45000, 30000, 24000, 21000,
                                                                          18000, 15000, 12000, 9000, 6000};

namespace {
// A target that is missing or damaged reads as -1: the list is then drawn again.
constexpr int kNoTarget = -1;

// The targets are the opponents' final stars; stars is the cache derived from them, sorted from
// high to low. Names and stars share one index per opponent.
struct State {
    eventkit::EventClock clock{keys::tournament_endtime, Tournament::kWindow};
    eventkit::EventRecord targets{keys::tournament_end_stars, std::vector<int>(Tournament::kPlayers, kNoTarget)};
    std::vector<std::string> names;
    std::vector<int> stars;
};
State& state() { return gameState<State>(); }

engine::UserDefault* kv() { return engine::UserDefault::getInstance(); }

// The separator must match the one loadNames splits on, so a name may not contain "*".
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) text += (i ? "*" : "") + parts[i];
    return text;
}

}  // namespace

int Tournament::endTime() { return state().clock.endTime(); }

int Tournament::getLeftTime() { return state().clock.timeLeft(); }

void Tournament::addStars(int n) {
    if (getLeftTime() > 0 && n > 0) addIntValue(keys::tournament_user_star, n, 0);
}

int Tournament::getStars() { return std::max(0, getIntValue(keys::tournament_user_star, 0)); }

int Tournament::getRoundIndex() { return std::max(0, getIntValue(keys::tournament_idx, 0)); }

// Asking has a side effect: when a round is due, the old one's reward is mailed and the player's
// stars are cleared.
bool Tournament::isNewRoundDue() {
    if (currentLevel() < kFromLevel) return false;
    const long long end = endTime(), now = getNowSecs();
    // Due when no end is stored, when at least a whole kWindow has passed since the end, or when
    // the end lies further ahead than a period can last, as after the clock is set back.
    if (end == 0 || now - end > kWindow - 1 || end - now > kWindow) {
        sendRewardMail();
        return true;
    }
    return false;
}

void Tournament::reset() {
    // Must come first: the reward depends on the old round index, stars, targets and end time,
    // which the lines below replace.
    sendRewardMail();
    setIntValue(keys::tournament_showed, 0);
    addIntValue(keys::tournament_idx, 1, 0);
    setIntValue(keys::tournament_user_star, 0);
    generateNames();
    generateTargets();
    // The period ends at the midnight that starts the day after tomorrow.
    const int daySecs = getHour() * 3600 + getMinute() * 60 + getSec();
    // At 10:30:00 daySecs is 37800, so the period starts with kWindow - 37800 seconds left. Time
    // left thus never begins above kWindow, and opponents start with the matching share of their
    // stars.
    state().clock.storeEndTime(getNowSecs() + kWindow - daySecs);
}

bool Tournament::shouldAutoShow() {
    return currentLevel() >= kFromLevel && getLeftTime() > 0 && getIntValue(keys::tournament_showed, 0) == 0;
}

void Tournament::setShowed() { setIntValue(keys::tournament_showed, 1); }

// Returns the first place whose opponent the player equals or beats, so ties favour the player.
// Against 90, 80, 54, a player with 80 gets rank 1. No stars, or fewer than the last opponent,
// gives kPlayers. The search relies on the descending order.
int Tournament::getPlayerRank() {
    if (state().stars.size() < kPlayers) refreshStars(false);
    const int stars = getStars();
    if (stars < 1) return kPlayers;
    const std::vector<int>& list = state().stars;
    for (size_t i = 0; i < list.size(); ++i)
        if (stars >= list[i]) return static_cast<int>(i);
    return kPlayers;
}

std::string Tournament::getOpponentName(int place) {
    if (state().names.size() < kPlayers) loadNames();
    const int rank = getPlayerRank();
    if (place == rank) return getStringById(kOwnNameText);
    // Opponents from the player's rank onwards move down one place. At rank 3, place 2 shows
    // opponent 2 and place 4 shows opponent 3. getStarsAt shifts the same way, which keeps names
    // and stars together.
    const int i = place < rank ? place : place - 1;
    return i >= 0 && i < kPlayers ? state().names[i] : std::string();
}

int Tournament::getStarsAt(int place) {
    const int rank = getPlayerRank();
    if (place == rank) return getStars();
    const int i = place < rank ? place : place - 1;
    return i >= 0 && i < kPlayers ? state().stars[i] : 0;
}

int Tournament::getRewardCoins(int place) {
    if (place < 0 || place >= kPaidPlaces) return 0;
    const int coins = rewardCoins[place];
    // Odd rounds pay a third: first place gets 90000 in round 0 and 30000 in round 1.
    return getRoundIndex() % 2 == 1 ? coins / 3 : coins;
}

void Tournament::loadNames() {
    std::vector<std::string> parts =
        splitString(kv()->getStringForKey(keys::tournament_names.text, std::string()), "*", false);
    // A list cut short would leave places without a name: make a whole new one instead.
    const bool whole = parts.size() >= kPlayers &&
                       std::none_of(parts.begin(), parts.begin() + kPlayers, std::mem_fn(&std::string::empty));
    if (!whole) {
        generateNames();
        return;
    }
    parts.resize(kPlayers);
    state().names = std::move(parts);
}

void Tournament::generateNames() {
    state().names = pickOpponentNames(kPlayers);
    kv()->setStringForKey(keys::tournament_names.text, joined(state().names));
}

void Tournament::generateTargets() {
    std::vector<int> targets;
    // For non-negative draws the factor runs from 0.90 to 1.09, so a base of 174 becomes 156 to
    // 189. Close bases can change order, for example 90 to 81 and 80 to 87, hence the sort.
    for (int base : endStars) targets.push_back(static_cast<int>(base * (0.9 + (randInt() % 20) / 100.0)));
    std::sort(targets.begin(), targets.end(), std::greater<int>());
    state().targets.assign(targets);
    // The cache now holds unscaled final stars until refreshStars runs.
    state().stars = std::move(targets);
}

void Tournament::refreshStars(bool full) {
    state().targets.reload();
    std::vector<int> targets = state().targets.values();
    const bool whole = std::none_of(targets.begin(), targets.begin() + kPlayers, [](int t) { return t < 0; });
    if (!whole) {
        // A list cut short or damaged is drawn again, so every place has an opponent.
        generateTargets();
        targets = state().stars;
    }
    targets.resize(kPlayers);
    std::sort(targets.begin(), targets.end(), std::greater<int>());
    const long long left = full ? 0 : std::max(0, getLeftTime());
    // Scales by the elapsed share, rounding down: with a quarter of kWindow left, 90 becomes 67.
    // With full set, left is 0 and the targets stay whole.
    for (int& t : targets) t = static_cast<int>(t * (kWindow - left) / kWindow);
    state().stars = std::move(targets);
}

void Tournament::sendRewardMail() {
    if (getStars() < 1) return;
    // The period is over: rank against the opponents' final stars, not those cached while it ran.
    refreshStars(true);
    const int place = getPlayerRank();
    // Clearing the stars makes a second call return at once, so isNewRoundDue followed by reset
    // mails one reward. The rank has to be taken before this.
    setIntValue(keys::tournament_user_star, 0);
    if (place >= kPaidPlaces) return;
    home::LayerInbox::addMail(place + 1, getRewardCoins(place), endTime());
}

const std::vector<std::string>& Tournament::names() {
    if (state().names.size() < kPlayers) loadNames();
    return state().names;
}

// Fills an empty cache but does not rescale a full one; call refreshStars first for values at the
// present time.
const std::vector<int>& Tournament::vectorStars() {
    if (state().stars.size() < kPlayers) refreshStars(false);
    return state().stars;
}

}  // namespace peaks::progress
