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
    if (lives < old && lives == kMaxLives - 1) setIntValue(kTimerKey, getNowSecs());
}

bool LayerLives::isUnlimitedLives() { return getNowSecs() < getUnlimitedLivesEndTime(); }

int LayerLives::getUnlimitedLivesLeftTime() { return isUnlimitedLives() ? getUnlimitedLivesEndTime() - getNowSecs() : 0; }

int LayerLives::getUnlimitedLivesEndTime() { return getIntValue(kUnlimitedEndKey, 0); }

void LayerLives::addUnlimitedLivesTime(int seconds) {
    const int now = getNowSecs();
    const int end = getUnlimitedLivesEndTime();
    setIntValue(kUnlimitedEndKey, end > now ? end + seconds : now + seconds);
    setLives(kMaxLives);
}

int LayerLives::refillInterval() {
    const int p = ItemManager::getCount(kSpeedUpItem);
    if (p < 1) return kRefillSeconds;
    return static_cast<int>(static_cast<float>(kRefillSeconds) / (1.0f + static_cast<float>(p) / 100.0f));
}

int LayerLives::getLivesRefillLeftTime() {
    const int start = getIntValue(kTimerKey, 0);
    const int now = getNowSecs();
    const int elapsed = now - start;
    const int interval = std::max(1, refillInterval());
    if (start <= 0) return -1;
    if (elapsed >= 0 && elapsed < interval) return interval - elapsed;
    if (elapsed >= interval) {
        setLives(getLives() + elapsed / interval);
        setIntValue(kTimerKey, getLives() < kMaxLives ? now : 0);
    }
    return -1;
}

void LayerLives::startRefillTimer() {
    if (getLives() == kMaxLives - 1) setIntValue(kTimerKey, getNowSecs());
}

}  // namespace peaks
