#include "core/KeyValue.h"

#include <algorithm>
#include <climits>

#include "engine/storage/UserDefault.h"

namespace peaks {

int getIntValue(const StoredKey& key, int defaultValue) {
    return engine::UserDefault::getInstance()->getIntegerForKey(key.str().c_str(), defaultValue);
}

void setIntValue(const StoredKey& key, int value) {
    engine::UserDefault::getInstance()->setIntegerForKey(key.str().c_str(), value);
}

int addIntValue(const StoredKey& key, int delta, int defaultValue) {
    const long long sum = static_cast<long long>(getIntValue(key, defaultValue)) + delta;
    const int value = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    setIntValue(key, value);
    return value;
}

bool getBoolValue(const StoredKey& key, int defaultValue) {
    return engine::UserDefault::getInstance()->getBoolForKey(key.str().c_str(), defaultValue != 0);
}

void setBoolValue(const StoredKey& key, bool value) {
    engine::UserDefault::getInstance()->setBoolForKey(key.str().c_str(), value);
}

}  // namespace peaks
