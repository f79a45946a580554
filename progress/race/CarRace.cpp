/*
 * Runs a race between the player, car 0, and simulated racers, all kept in one saved array of
 * ints. Won levels move the player, and updateRacers turns the minutes gone by since the last
 * update into random steps for the others. Both stop once all paid places are taken. A count past
 * the finish encodes the order of arrival, and ranks, place and reward all follow from the counts.
 * The shown positions are kept apart from the real ones, so a screen can tell what it has yet to
 * animate.
 */
#include "progress/race/CarRace.h"

#include <algorithm>

#include "core/GameClock.h"
#include "core/GameState.h"
#include "core/Random.h"
#include "names/KeyNames.h"
#include "store/offers/OfferRecord.h"

namespace peaks::progress {

namespace {
struct State {
    // Empty means not loaded yet; configs() fills it on first use.
    std::vector<int> configs;
    int endTime = -1;
};
State& state() { return gameState<State>(); }

constexpr int kSecondsPerMinute = 60;
// Indexed by place counted from 0, the same numbering getPlayerRank returns.
const std::vector<Item> kRewards[CarRace::kPaidPlaces] = {
    {{13, 60}, {3, 1}, {4, 1}, {5, 1}, {2, 1}, {0, 1}, {1, 1}, {6, 1}},
    {{13, 30}, {0, 1}, {3, 1}, {4, 1}, {5, 1}},
    {{1, 1}, {3, 1}, {4, 1}},
};

bool arrived(int count) { return count >= CarRace::kFinish; }

// Every car already past the finish moves up one, so a higher count means an earlier arrival.
void raiseArrived(std::vector<int>& c) {
    for (int car = 0; car < CarRace::kCars; ++car)
        if (arrived(c[car])) ++c[car];
}
}  // namespace

// Hands out the live cached record, so a change through the reference lasts only after save(). The
// methods here index it directly and rely on it having kSlots entries.
std::vector<int>& CarRace::configs() {
    State& s = state();
    if (s.configs.empty()) s.configs = store::loadRecord(keys::car_real_config, kSlots);
    return s.configs;
}

void CarRace::save() { store::saveRecord(keys::car_real_config, configs()); }

int CarRace::get(int slot) { return slot >= 0 && slot < kSlots ? configs()[slot] : 0; }

// -1 marks the end time as not read yet; after that the cached value is used.
int CarRace::endTime() {
    State& s = state();
    if (s.endTime == -1) s.endTime = store::readEndTime(keys::car_race_endtime);
    return s.endTime;
}

// Replaces just the cached end time; nothing is written to storage here.
void CarRace::setEndTime(int end) { state().endTime = end; }

int CarRace::getLeftTime() { return store::offerTimeLeft(endTime(), kWindow); }

void CarRace::reset() {
    std::vector<int>& c = configs();
    std::fill(c.begin(), c.end(), 0);
    // Starting the clock at the reset keeps the racers from playing minutes that belong to the
    // previous race.
    c[kLastUpdate] = getNowSecs();
    std::array<int, kRacers> chances = {100, 70, 40, 20};
    // Shuffles the four odds so that each racer gets a different one and the strong racer is not
    // the same car in every race.
    for (int i = kRacers - 1; i > 0; --i) std::swap(chances[i], chances[randInt() % (i + 1)]);
    // Shifts each chance by -5 to +4 and caps it at 100: 70 becomes 65 to 74, and 100 becomes 95
    // to 100.
    for (int i = 0; i < kRacers; ++i) c[kChance + i] = std::min(100, chances[i] + randInt() % 10 - 5);
    save();
}

bool CarRace::canAddLevel() {
    int done = 0;
    for (int car = 0; car < kCars; ++car)
        if (arrived(configs()[car])) ++done;
    return done < kPaidPlaces;
}

bool CarRace::canShowStart() { return isRunning() && get(kStartShown) == 0; }

void CarRace::setShowedStart() {
    configs()[kStartShown] = 1;
    save();
}

// True once a car is four or more steps ahead of its shown position, such as count 6 against shown
// 2. The cap at kFinish keeps the raises after an arrival from counting as progress.
bool CarRace::shouldAutoShow() {
    if (!isRunning()) return false;
    for (int car = 0; car < kCars; ++car)
        if (std::min(count(car), kFinish) - shown(car) >= 4) return true;
    return false;
}

void CarRace::addWonLevel() {
    std::vector<int>& c = configs();
    // A level won after the day ended, or once the race is decided, moves nothing.
    if (isRunning() && canAddLevel() && c[kPlayerCount] < kFinish) {
        // Cars already home are raised before the player moves, so a player who now reaches
        // kFinish ranks behind them. Car 0 is left out because it has not arrived here.
        for (int car = 1; car < kCars; ++car)
            if (arrived(c[car])) ++c[car];
        ++c[kPlayerCount];
    }
    save();
}

// One minute's draw for one racer. A chance of 70 moves it on draws 0 to 69; a racer already home
// stays put, apart from the raises others cause.
void CarRace::stepRacer(int racer) {
    std::vector<int>& c = configs();
    const int draw = randInt() % 100;
    if (draw < std::max(c[kChance + racer], 0) && !arrived(c[1 + racer])) {
        raiseArrived(c);
        ++c[1 + racer];
    }
}

void CarRace::updateRacers() {
    std::vector<int>& c = configs();
    const int now = getNowSecs();
    if (c[kLastUpdate] == 0 || c[kLastUpdate] > now) {
        // No update yet, or a clock set back: count from now.
        c[kLastUpdate] = now;
        save();
        return;
    }
    if (!isRunning()) return;
    // Whole minutes only: 150 seconds give two steps, and the new update time is set 30 seconds
    // back. The wider type keeps the subtraction from overflowing.
    const long long missed = (static_cast<long long>(now) - c[kLastUpdate]) / kSecondsPerMinute;
    if (missed < 1) return;
    // A race lasts a day: no absence plays more than its minutes, and a decided race none.
    const int minutes = static_cast<int>(std::min<long long>(missed, kWindow / kSecondsPerMinute));
    // Both loops test canAddLevel, so the race stops in the middle of a minute as soon as the last
    // paid place is taken.
    for (int m = 0; m < minutes && canAddLevel(); ++m)
        for (int racer = 0; racer < kRacers && canAddLevel(); ++racer) stepRacer(racer);
    // The part-minute left over counts towards the next one.
    c[kLastUpdate] = now - static_cast<int>((now - static_cast<long long>(c[kLastUpdate])) % kSecondsPerMinute);
    save();
}

// Returns car numbers from first to last. The sort is stable, so on equal counts the lower car
// number leads and the player wins every tie.
std::array<int, CarRace::kCars> CarRace::getRanks() {
    std::array<int, kCars> order = {0, 1, 2, 3, 4};
    std::stable_sort(order.begin(), order.end(), [](int a, int b) { return count(a) > count(b); });
    return order;
}

int CarRace::placeOf(int car) {
    const auto ranks = getRanks();
    return static_cast<int>(std::find(ranks.begin(), ranks.end(), car) - ranks.begin());
}

// A player who has not moved yet gets 0, the same value as first place, so 0 alone does not prove
// a lead.
int CarRace::getPlayerRank() { return count(0) < 1 ? 0 : placeOf(0); }

// The fraction is cut off: one step gives 166.67 and returns 166.
int CarRace::getCarPosX(int steps) { return static_cast<int>(static_cast<float>(steps) * 35.666668f + 131.0f); }

int CarRace::count(int car) { return car >= 0 && car < kCars ? std::max(configs()[car], 0) : 0; }

int CarRace::shown(int car) { return car >= 0 && car < kCars ? std::max(configs()[kShown + car], 0) : 0; }

void CarRace::setShown(int car, int position) {
    if (car < 0 || car >= kCars) return;
    configs()[kShown + car] = position;
    save();
}

// Asks for the shown position as well as the rank, so the reward waits until the player's car has
// been recorded as shown at the finish.
bool CarRace::canRewardUser() { return getPlayerRank() < kPaidPlaces && get(kRewarded) == 0 && get(kShown) >= kFinish; }

// The reward is marked as taken and saved before the list is returned, so a second call gets an
// empty list. The caller has to hand the items over.
std::vector<Item> CarRace::takeReward() {
    if (!canRewardUser()) return {};
    const int place = getPlayerRank();
    configs()[kRewarded] = 1;
    save();
    return rewardOf(place);
}

std::vector<Item> CarRace::rewardOf(int place) {
    return place >= 0 && place < kPaidPlaces ? kRewards[place] : std::vector<Item>{};
}

}  // namespace peaks::progress
