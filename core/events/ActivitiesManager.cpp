/*
 * Chooses which timed events run and keeps a record of their runs. Events hand in their hooks
 * first; init then reads the run counts, lists the events that are still running and tries to
 * start others. The hooks, the active list and the smallest count live in one shared Calendar,
 * while run counts and end times are kept in UserDefault. A start books the run, lists the event
 * and calls its reset hook if it has one.
 */
#include "core/events/ActivitiesManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/CheckedInt.h"
#include "core/GameClock.h"
#include "core/GameState.h"
#include "core/LevelProgress.h"
#include "core/TextFormat.h"
#include "engine/storage/UserDefault.h"
#include "names/KeyNames.h"

namespace peaks {

namespace {

constexpr int kFairShare = 2;
// Only the first eight events take part in the smallest run count.
constexpr int kCountedForMin = 8;
constexpr int kDay = 86400;

// By type; the tournament keeps its own rule.
const ActivitiesManager::Rule kRules[kActivityCount] = {
    {0, 0, 0, keys::tournament_endtime},
    {31, 2 * kDay, 7 * kDay, keys::monkey_run_endtime},
    {31, 2 * kDay, 8 * kDay, keys::magicpair_run_endtime},
    {31, 3 * kDay, 7 * kDay, keys::shell_endTime},
    {29, 5 * kDay, 8 * kDay, keys::monopoly_endTime},
    {26, 2 * kDay, 5 * kDay, keys::jackpot_endTime},
    {31, 5 * kDay, 6 * kDay, keys::dream_endTime},
    {31, kDay, 5 * kDay, keys::treasure_wheel_endtime},
    {31, kDay, 5 * kDay, keys::wish_wheel_endtime},
    {31, kDay, 5 * kDay, keys::treasure_express_endtime},
    {31, 2 * kDay, 5 * kDay, keys::magical_sale_endtime},
    {31, kDay, 5 * kDay, keys::flower_sale_endtime},
    {31, kDay, 5 * kDay, keys::jigsaw_endtime},
    {31, 5 * kDay, 5 * kDay, keys::asiajourney_endtime},
    {31, 2 * kDay, 5 * kDay, keys::wonder_deals_endtime},
    {26, kDay, 5 * kDay, keys::car_race_endtime},
};

// The rotation's slots: the treasure wheel takes slot 1, the six after it move one down.
constexpr int kSlotTypes[kActivityCount] = {0, 7, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15};

// init recomputes actives and min; the registered hooks stay.
struct Calendar {
    std::array<ActivityHooks, kActivityCount> hooks;
    std::vector<int> actives;
    int min = 0;
};

Calendar& calendar() { return gameState<Calendar>(); }

bool validType(int type) { return type >= 0 && type < kActivityCount; }

std::vector<std::string> runCounts() {
    return splitString(engine::UserDefault::getInstance()->getStringForKey(keys::activities_valid.text, std::string()), "*", false);
}

// A run count of an edited store: negative or non-numeric reads 0, and +1 cannot overflow.
constexpr int kMaxRunCount = 1000000000;
int runCount(const std::string& text) { return static_cast<int>(parseCheckedInt(text, 0, kMaxRunCount, 0)); }
}  // namespace

void ActivitiesManager::registerEvent(EActivitiesType type, ActivityHooks hooks) {
    if (validType(type)) calendar().hooks[type] = std::move(hooks);
}

bool ActivitiesManager::isRegistered(int type) {
    return validType(type) && static_cast<bool>(calendar().hooks[type].getLeftTime);
}

void ActivitiesManager::init() {
    Calendar& c = calendar();
    c.actives.clear();
    const std::vector<std::string> counts = runCounts();
    const size_t n = std::min<size_t>(counts.size(), kCountedForMin);
    c.min = n == 0 ? 0 : runCount(counts[0]);
    for (size_t i = 1; i < n; ++i) c.min = std::min(c.min, runCount(counts[i]));
    // Running events must be listed before new ones are tried, since they use up places that
    // canStartMore counts.
    refreshActives();
    startEvents();
}

void ActivitiesManager::refreshActives() {
    for (int type = 0; type < kActivityCount; ++type)
        if (isRegistered(type) && calendar().hooks[type].getLeftTime() > 0) addActive(type);
}

void ActivitiesManager::startEvents() {
    for (int i = 0; i < kActivityCount; ++i) {
        // The clock picks the first slot, so the same events do not always get the free places:
        // when getSec() is 35 the walk begins at slot 3, which is type 2.
        const int type = typeOfSlot((i + getSec()) % kActivityCount);
        const ActivityHooks& hooks = calendar().hooks[type];
        if (type == kActivityTournament) {
            // The tournament asks its own hook instead of tryStart, so level, cooldown, fair share
            // and free places play no part here.
            if (!hooks.isNewRoundDue || !hooks.isNewRoundDue()) continue;
            addRunCount(type);
            addActive(type);
            if (hooks.reset) hooks.reset();
            continue;
        }
        const Rule& r = kRules[type];
        if (!tryStart(type, r.minLevel, r.duration, r.cooldown)) continue;
        addActive(type);
        if (hooks.reset) hooks.reset();
    }
}

// All tests come before the first write, so a refusal leaves the store as it was. On success the
// caller still has to call addActive, or the event takes no place.
bool ActivitiesManager::tryStart(int type, int minLevel, int duration, int cooldown) {
    if (!isRegistered(type)) return false;
    const std::string key = endTimeKey(type);
    // An end time is stored as a double; one no clock reaches (an edited 1e300, NaN) counts as none.
    const double stored = engine::UserDefault::getInstance()->getDoubleForKey(key.c_str(), 0.0);
    // The bound keeps the cast within the range of long long; converting a double beyond that
    // range is undefined.
    const long long last = std::isfinite(stored) && std::fabs(stored) < 1e15 ? static_cast<long long>(stored) : 0;
    const long long now = getNowSecs64();
    // With a smallest count of 3, an event with 5 runs may start and one with 6 has to wait. min
    // is the value from init and does not move as runs are booked.
    if (getRunCount(type) - calendar().min > kFairShare) return false;
    if (currentLevel() < minLevel) return false;
    if (!canStartMore()) return false;
    const long long since = now - last;
    // last is an end time, so since is negative while the event runs. No row of kRules has a
    // duration longer than its cooldown, hence a fresh run falls inside the window: with one day
    // left and a cooldown of five, -86400 lies above -432000. An end further ahead than the
    // cooldown, as after the clock was set back, does not block.
    if (last != 0 && -cooldown <= since && since < cooldown) return false;
    const long long end = now + duration;
    if (const auto& setEnd = calendar().hooks[type].setEndTime) setEnd(clampSecs(end));
    addRunCount(type);
    engine::UserDefault::getInstance()->setDoubleForKey(key.c_str(), static_cast<double>(end));
    return true;
}

int ActivitiesManager::getRunCount(int type) {
    const std::vector<std::string> counts = runCounts();
    if (type < 0 || static_cast<size_t>(type) >= counts.size()) return 0;
    return runCount(counts[type]);
}

void ActivitiesManager::addRunCount(int type) {
    std::vector<std::string> counts = runCounts();
    // A short list is padded, and its blanks are written as "0": booking type 2 on "3*1" gives
    // "3*1*1" followed by thirteen zeros.
    counts.resize(kActivityCount);
    std::string joined;
    for (int t = 0; t < kActivityCount; ++t) {
        std::string element = counts[t].empty() ? "0" : counts[t];
        if (t == type) element = std::to_string(std::min(runCount(counts[t]) + 1, kMaxRunCount));
        if (t > 0) joined += "*";
        joined += element;
    }
    engine::UserDefault::getInstance()->setStringForKey(keys::activities_valid.text, joined);
}

bool ActivitiesManager::canStartMore() { return calendar().actives.size() < kMaxActive; }

void ActivitiesManager::addActive(int type) {
    std::vector<int>& a = calendar().actives;
    if (std::find(a.begin(), a.end(), type) == a.end()) a.push_back(type);
}

const std::vector<int>& ActivitiesManager::actives() { return calendar().actives; }

int ActivitiesManager::min() { return calendar().min; }

ActivitiesManager::Rule ActivitiesManager::rule(int type) {
    // An unknown type gets the tournament's row rather than an index outside the table.
    return kRules[validType(type) ? type : kActivityTournament];
}

std::string ActivitiesManager::endTimeKey(int type) {
    return validType(type) ? kRules[type].endTimeKey.text : keys::error.text;
}

int ActivitiesManager::typeOfSlot(int slot) { return validType(slot) ? kSlotTypes[slot] : -1; }

}  // namespace peaks
