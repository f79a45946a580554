/*
 * Reads and writes offer records as "*"-joined integers in UserDefault, and turns stored end times
 * into seconds left. Damaged values are brought into range on reading, so callers get usable
 * numbers.
 */
#include "store/offers/OfferRecord.h"

#include <algorithm>
#include <cstdlib>

#include "core/GameClock.h"
#include "core/TextFormat.h"
#include "engine/storage/UserDefault.h"

namespace peaks::store {

// A piece that is not a number reads as 0.
std::vector<int> parseInts(const std::string& text) {
    std::vector<int> values;
    for (const std::string& piece : splitString(text, "*", false)) {
        // Clamped to the int range: a damaged record cannot overflow the counters built on it.
        const long long n = std::strtoll(piece.c_str(), nullptr, 10);
        values.push_back(static_cast<int>(std::clamp<long long>(n, -2147483647LL, 2147483647LL)));
    }
    return values;
}

std::string joinInts(const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += "*";
        text += std::to_string(values[i]);
    }
    return text;
}

// Text with fewer than two pieces counts as no record. For size 4, "3*1" gives 3, 1, 0, 0 and "3"
// gives four zeros; a longer record keeps its extra values.
std::vector<int> loadRecord(const StoredKey& key, size_t size) {
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(key.str().c_str(), std::string());
    std::vector<int> values;
    if (splitString(text, "*", false).size() >= 2) values = parseInts(text);
    if (values.size() < size) values.resize(size, 0);
    return values;
}

void saveRecord(const StoredKey& key, const std::vector<int>& values) {
    engine::UserDefault::getInstance()->setStringForKey(key.str().c_str(), joinInts(values));
}

int readEndTime(const StoredKey& key) {
    const double end = engine::UserDefault::getInstance()->getDoubleForKey(key.str().c_str(), 0.0);
    // Checked before the cast, since converting a double outside the int range is undefined. NaN
    // fails both comparisons and gives 0 too.
    return end > -2147483648.0 && end < 2147483647.0 ? static_cast<int>(end) : 0;
}

int offerTimeLeft(int end, int window) {
    // 64-bit: a damaged end time cannot overflow the difference.
    const long long left = static_cast<long long>(end) - getNowSecs();
    // An end further away than the window also counts as not running: with a window of 172800,
    // 172800 seconds left is valid and 172801 gives -1.
    return left > 0 && left <= window ? static_cast<int>(left) : -1;
}

}  // namespace peaks::store
