/*
 * Keeps the sale rotation in stored values: the end time, the type, the flag that it has opened by
 * itself, and a show count for each type. checkStart decides whether a sale is due and reset
 * writes the new one; the other methods work from the same keys, so no state lives in memory.
 */
#include "store/sales/SalesManager.h"

#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "core/LevelProgress.h"
#include "engine/storage/UserDefault.h"
#include "names/KeyNames.h"
#include "core/HomeHooks.h"

namespace peaks::store {

namespace {
constexpr StoreKey kEndKey = keys::sales_endtime;
constexpr StoreKey kTypeKey = keys::sales_type;
constexpr StoreKey kCanShowKey = keys::sales_canshow;

int endTime() {
    const double end = engine::UserDefault::getInstance()->getDoubleForKey(kEndKey.text, 0.0);
    // A damaged value outside the clock's range counts as no sale.
    return end > 0.0 && end < 2147483647.0 ? static_cast<int>(end) : 0;
}
// An end more than 1800 s ahead does not count as running, as can happen after the clock is set
// back.
bool running(int end, int now) { return now < end && end - now <= SalesManager::kDuration; }
}  // namespace

void SalesManager::reset() {
    int type = 0;
    // The strict comparison gives a tie to the lower type: counts 2, 1, 1, 1, 1 pick type 1.
    for (int t = 1; t < kSalesTypeCount; ++t)
        if (getShowCount(t) < getShowCount(type)) type = t;
    setIntValue(kCanShowKey, 0);
    setIntValue(kTypeKey, type);
    addShowCount(type);
    engine::UserDefault::getInstance()->setDoubleForKey(kEndKey.text, static_cast<double>(getNowSecs() + kDuration));
}

bool SalesManager::checkStart() {
    if (currentLevel() < kMinLevel) return false;
    const int end = endTime();
    const int now = getNowSecs();
    // Wide arithmetic: a damaged end time must not overflow the comparison.
    const long long since = static_cast<long long>(now) - end;
    // With an end of 10000, no sale starts from 8200 (since = -1800) to 96399 (since = 86399); at
    // 96400 the next one does.
    if (end != 0 && since <= kPause && -since < kDuration + 1) return false;
    reset();
    return true;
}

int SalesManager::getLeftTime() {
    const int end = endTime();
    const int now = getNowSecs();
    return running(end, now) ? end - now : -1;
}

bool SalesManager::shouldAutoShow() { return getLeftTime() > 0 && getIntValue(kCanShowKey, 0) == 0; }

void SalesManager::show() {
    // shouldAutoShow stays false from here until reset clears the flag for the next sale.
    setIntValue(kCanShowKey, 1);
    openSaleLayer();
}

void SalesManager::openSaleLayer() {
    const int type = getType();
    if (type >= 0 && type < kSalesTypeCount) showLayer(kLayerSalesOffer0 + type);
}

int SalesManager::getType() { return getIntValue(kTypeKey, 0); }

int SalesManager::getShowCount(int type) { return getIntValue(keys::sales_show_times(type), 0); }

void SalesManager::addShowCount(int type) { addIntValue(keys::sales_show_times(type), 1, 0); }

}  // namespace peaks::store
