/*
 * Runs the race on one stored record of integer slots plus a clock for its end time. The player
 * advances through addWonLevel(), the racers through updateRacers(), which replays whole elapsed
 * minutes as chance draws. Counts keep growing past the finish to preserve the order of arrival,
 * so code that needs a track position has to cap them at kFinish. Positions last shown are stored
 * apart from the counts, and the player's reward waits until the shown position has reached the
 * finish.
 */
#include "events/progress/race/CarRace.h"

#include <algorithm>

#include "core/GameClock.h"
#include "core/GameState.h"
#include "core/Random.h"
#include "eventkit/EventClock.h"
#include "eventkit/EventRecord.h"
#include "names/KeyNames.h"

namespace peaks::progress {

namespace {
struct State {
    eventkit::EventClock clock{keys::car_race_endtime, CarRace::kWindow};
    eventkit::EventRecord record{keys::car_real_config, std::vector<int>(CarRace::kSlots, 0)};
};
State& state() { return gameState<State>(); }
eventkit::EventRecord& record() { return state().record; }

constexpr int kSecondsPerMinute = 60;
const std::vector<Item> kRewards[CarRace::kPaidPlaces] = {
    {{13, 60}, {3, 1}, {4, 1}, {5, 1}, {2, 1}, {0, 1}, {1, 1}, {6, 1}},
    {{13, 30}, {0, 1}, {3, 1}, {4, 1}, {5, 1}},
    {{1, 1}, {3, 1}, {4, 1}},
};

bool arrived(int count) { return count >= CarRace::kFinish; }
}  // namespace

int CarRace::get(int slot) { return slot >= 0 && slot < kSlots ? record().get(static_cast<size_t>(slot)) : 0; }

void CarRace::set(int slot, int value) {
    if (slot >= 0 && slot < kSlots) record().set(static_cast<size_t>(slot), value);
}

void CarRace::setEndTime(int end) { state().clock.setEndTime(end); }

int CarRace::getLeftTime() { return state().clock.timeLeft(); }

void CarRace::reset() {
    std::vector<int> c(kSlots, 0);
    c[kLastUpdate] = getNowSecs();
    std::array<int, kRacers> chances = {100, 70, 40, 20};
    // Shuffles the four base chances, so which racer is the fast one changes from race to race.
    for (int i = kRacers - 1; i > 0; --i) std::swap(chances[i], chances[randInt() % (i + 1)]);
    // Shifts each chance by -5 to +4 and caps it at 100, so a base of 20 ends between 15 and 24.
    for (int i = 0; i < kRacers; ++i) c[kChance + i] = std::min(100, chances[i] + randInt() % 10 - 5);
    record().assign(std::move(c));
}

// Every car already past the finish moves up one, so a higher count means an earlier arrival.
void CarRace::raiseArrived() {
    for (int car = 0; car < kCars; ++car)
        if (arrived(get(car))) record().add(static_cast<size_t>(car), 1);
}

bool CarRace::canAddLevel() {
    int done = 0;
    for (int car = 0; car < kCars; ++car)
        if (arrived(get(car))) ++done;
    return done < kPaidPlaces;
}

bool CarRace::canShowStart() { return isRunning() && get(kStartShown) == 0; }

void CarRace::setShowedStart() { set(kStartShown, 1); }

bool CarRace::shouldAutoShow() {
    if (!isRunning()) return false;
    // The cap leaves out the steps added after arrival: a car with count 17 and shown position 12
    // has 3 steps to show, not 5.
    for (int car = 0; car < kCars; ++car)
        if (std::min(count(car), kFinish) - shown(car) >= 4) return true;
    return false;
}

void CarRace::addWonLevel() {
    // A level won after the day ended, or once the race is decided, moves nothing.
    if (!isRunning() || !canAddLevel() || get(kPlayerCount) >= kFinish) return;
    for (int car = 1; car < kCars; ++car)
        if (arrived(get(car))) record().add(static_cast<size_t>(car), 1);
    record().add(kPlayerCount, 1);
}

void CarRace::stepRacer(int racer) {
    const int draw = randInt() % 100;
    if (draw < std::max(get(kChance + racer), 0) && !arrived(get(1 + racer))) {
        // Has to come before the racer's own step. With one car at 15, a racer going from 14 to 15
        // first lifts that car to 16, so the two never tie.
        raiseArrived();
        record().add(static_cast<size_t>(1 + racer), 1);
    }
}

void CarRace::updateRacers() {
    const int now = getNowSecs();
    const int last = get(kLastUpdate);
    if (last == 0 || last > now) {
        // No update yet, or a clock set back: count from now.
        set(kLastUpdate, now);
        return;
    }
    if (!isRunning()) return;
    const long long passed = static_cast<long long>(now) - last;
    if (passed < kSecondsPerMinute) return;
    // A race lasts a day: no absence plays more than its minutes, and a decided race none.
    const int minutes = static_cast<int>(std::min<long long>(passed / kSecondsPerMinute, kWindow / kSecondsPerMinute));
    // The race can be decided in the middle of a minute, so both loops test it; the racers left in
    // that minute get no draw.
    for (int m = 0; m < minutes && canAddLevel(); ++m)
        for (int racer = 0; racer < kRacers && canAddLevel(); ++racer) stepRacer(racer);
    // The part-minute left over counts towards the next one.
    set(kLastUpdate, now - static_cast<int>(passed % kSecondsPerMinute));
}

std::array<int, CarRace::kCars> CarRace::getRanks() {
    std::array<int, kCars> order = {0, 1, 2, 3, 4};
    // The sort has to be stable for equal counts to keep the lower car first.
    std::stable_sort(order.begin(), order.end(), [](int a, int b) { return count(a) > count(b); });
    return order;
}

int CarRace::placeOf(int car) {
    const auto ranks = getRanks();
    // Zero-based; a car number outside the race gives kCars.
    return static_cast<int>(std::find(ranks.begin(), ranks.end(), car) - ranks.begin());
}

// A player without a won level gets 0, the same value as first place, so callers that must tell
// the two apart test count(0).
int CarRace::getPlayerRank() { return count(0) < 1 ? 0 : placeOf(0); }

// Step 0 lies at x 131 and step 15 at x 666.
int CarRace::getCarPosX(int steps) { return static_cast<int>(static_cast<float>(steps) * 35.666668f + 131.0f); }

int CarRace::count(int car) { return car >= 0 && car < kCars ? std::max(get(car), 0) : 0; }

int CarRace::shown(int car) { return car >= 0 && car < kCars ? std::max(get(kShown + car), 0) : 0; }

void CarRace::setShown(int car, int position) {
    if (car >= 0 && car < kCars) set(kShown + car, position);
}

bool CarRace::canRewardUser() { return getPlayerRank() < kPaidPlaces && get(kRewarded) == 0 && get(kShown) >= kFinish; }

std::vector<Item> CarRace::takeReward() {
    // The place is read and the reward booked in one call, so a repeated call returns an empty
    // list.
    if (!canRewardUser()) return {};
    const int place = getPlayerRank();
    set(kRewarded, 1);
    return rewardOf(place);
}

std::vector<Item> CarRace::rewardOf(int place) {
    return place >= 0 && place < kPaidPlaces ? kRewards[place] : std::vector<Item>{};
}

}  // namespace peaks::progress
