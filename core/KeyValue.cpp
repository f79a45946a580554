#include "core/KeyValue.h"

#include <algorithm>
#include <climits>

#include "engine/storage/UserDefault.h"

namespace peaks {

int getIntValue(const char* key, int defaultValue) {
    return engine::UserDefault::getInstance()->getIntegerForKey(key, defaultValue);
}

void setIntValue(const char* key, int value) {
    engine::UserDefault::getInstance()->setIntegerForKey(key, value);
}

int addIntValue(const char* key, int delta, int defaultValue) {
    const long long sum = static_cast<long long>(getIntValue(key, defaultValue)) + delta;
    const int value = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    setIntValue(key, value);
    return value;
}

bool getBoolValue(const char* key, int defaultValue) {
    return engine::UserDefault::getInstance()->getBoolForKey(key, defaultValue != 0);
}

void setBoolValue(const char* key, bool value) {
    engine::UserDefault::getInstance()->setBoolForKey(key, value);
}

}  // namespace peaks
