/*
 * Reads and writes persistent numbers, times and flags by key. Times are stored as their low 32
 * bits and rebuilt around the current clock, so getTimeValue and setTimeValue belong together on a
 * key.
 */
#include "core/KeyValue.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/GameClock.h"
#include "engine/storage/UserDefault.h"

namespace peaks {

int getIntValue(const StoredKey& key, int defaultValue) {
    return engine::UserDefault::getInstance()->getIntegerForKey(key.str().c_str(), defaultValue);
}

void setIntValue(const StoredKey& key, int value) {
    engine::UserDefault::getInstance()->setIntegerForKey(key.str().c_str(), value);
}

int addIntValue(const StoredKey& key, int delta, int defaultValue) {
    // Summed in 64 bits so the clamp sees the true total: 2147483647 plus 1 stays 2147483647.
    const long long sum = static_cast<long long>(getIntValue(key, defaultValue)) + delta;
    const int value = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    setIntValue(key, value);
    return value;
}

int getClampedIntValue(const StoredKey& key, int lo, int hi, int defaultValue) {
    auto* store = engine::UserDefault::getInstance();
    // Marks a missing value apart from a stored 0. With bounds 0 to 99, a stored 250 gives 99.
    constexpr long long kNone = LLONG_MIN;
    const long long v = store->getInteger64ForKey(key.str().c_str(), kNone);
    if (v == kNone) return defaultValue;
    return static_cast<int>(std::clamp<long long>(v, lo, hi));
}

long long getTimeValue(const StoredKey& key, long long defaultValue) {
    const long long v = engine::UserDefault::getInstance()->getInteger64ForKey(key.str().c_str(), 0);
    if (v == 0) return defaultValue;
    if (v < INT_MIN || v > INT_MAX) return v;
    const long long now = getNowSecs64();
    // The unsigned difference wraps and the cast makes it a signed distance from now: at
    // 2147483700, a stored -2147483496 is 100 seconds ahead, giving 2147483800.
    return now + static_cast<int32_t>(static_cast<uint32_t>(v) - static_cast<uint32_t>(now));
}

void setTimeValue(const StoredKey& key, long long value) {
    const long long now = getNowSecs64();
    // Keeps the distance within a signed 32-bit difference; a time farther off would read back as
    // a different one.
    const long long kept = std::clamp<long long>(value, now + INT_MIN, now + INT_MAX);
    setIntValue(key, static_cast<int32_t>(static_cast<uint32_t>(kept)));
}

bool getBoolValue(const StoredKey& key, int defaultValue) {
    return engine::UserDefault::getInstance()->getBoolForKey(key.str().c_str(), defaultValue != 0);
}

void setBoolValue(const StoredKey& key, bool value) {
    engine::UserDefault::getInstance()->setBoolForKey(key.str().c_str(), value);
}

}  // namespace peaks
