/*
 * Keeps lives as three stored values and derives the rest from the clock. No timer runs here:
 * earned lives are booked when getLivesRefillLeftTime is called, and getLives alone does not add
 * them.
 */
#include "core/lives/LayerLives.h"

#include <algorithm>

#include "core/GameClock.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "names/KeyNames.h"

namespace peaks {

namespace {
constexpr StoreKey kLivesKey = keys::livesNum;
constexpr StoreKey kTimerKey = keys::lose_lives_time;
constexpr StoreKey kUnlimitedEndKey = keys::unlimitied_live_end_time;
constexpr int kSpeedUpItem = 31;
}  // namespace

int LayerLives::getLives() { return std::clamp(getIntValue(kLivesKey, kMaxLives), 0, kMaxLives); }

void LayerLives::setLives(int n) {
    const int old = getIntValue(kLivesKey, kMaxLives);
    const int lives = std::clamp(n, 0, kMaxLives);
    setIntValue(kLivesKey, lives);
    // A further drop from 4 to 3 leaves the running timer alone, so the time already waited still
    // counts.
    if (lives < old && lives == kMaxLives - 1) setTimeValue(kTimerKey, getNowSecs64());
}

// Times in 64 bits: the clock's 32-bit wrap changes nothing, an edited end time cannot overflow.
bool LayerLives::isUnlimitedLives() { return getNowSecs64() < getUnlimitedLivesEndTime(); }

int LayerLives::getUnlimitedLivesLeftTime() {
    return isUnlimitedLives() ? clampSecs(addSecs(getUnlimitedLivesEndTime(), -getNowSecs64())) : 0;
}

long long LayerLives::getUnlimitedLivesEndTime() { return getTimeValue(kUnlimitedEndKey, 0); }

void LayerLives::addUnlimitedLivesTime(long long seconds) {
    // Time left is extended, while an end in the past counts as now: 600 seconds left plus 3600
    // gives 4200.
    setTimeValue(kUnlimitedEndKey, addSecs(std::max(getUnlimitedLivesEndTime(), getNowSecs64()), seconds));
    setLives(kMaxLives);
}

int LayerLives::refillInterval() {
    const int p = ItemManager::getCount(kSpeedUpItem);
    if (p < 1) return kRefillSeconds;
    // The item count acts as a percentage of extra speed: a count of 50 gives 1800 / 1.5 = 1200
    // seconds.
    return static_cast<int>(static_cast<float>(kRefillSeconds) / (1.0f + static_cast<float>(p) / 100.0f));
}

int LayerLives::getLivesRefillLeftTime() {
    const long long start = getTimeValue(kTimerKey, 0);
    const long long now = getNowSecs64();
    // At least 1, because elapsed is divided by it below.
    const long long interval = std::max(1, refillInterval());
    if (start <= 0) return -1;
    const long long elapsed = addSecs(now, -start);
    if (elapsed < 0) {
        // The clock was set back: the refill starts again from now rather than stopping.
        setTimeValue(kTimerKey, now);
        return static_cast<int>(interval);
    }
    if (elapsed < interval) return static_cast<int>(interval - elapsed);
    // 4000 seconds at 1800 each earn 2 lives. The cap is applied before the cast to int, so a very
    // long absence cannot overflow.
    setLives(getLives() + static_cast<int>(std::min<long long>(elapsed / interval, kMaxLives)));
    // 0 stops the timer once the lives are full.
    setTimeValue(kTimerKey, getLives() < kMaxLives ? now : 0);
    return -1;
}

void LayerLives::startRefillTimer() {
    if (getLives() == kMaxLives - 1) setTimeValue(kTimerKey, getNowSecs64());
}

}  // namespace peaks
