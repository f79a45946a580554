#include "core/KeyValue.h"

#include "engine/storage/UserDefault.h"

int getIntValue(const char* key, int defaultValue) {
    return engine::UserDefault::getInstance()->getIntegerForKey(key, defaultValue);
}

void setIntValue(const char* key, int value) {
    engine::UserDefault::getInstance()->setIntegerForKey(key, value);
}

bool getBoolValue(const char* key, int defaultValue) {
    return engine::UserDefault::getInstance()->getBoolForKey(key, defaultValue != 0);
}

void setBoolValue(const char* key, bool value) {
    engine::UserDefault::getInstance()->setBoolForKey(key, value);
}
