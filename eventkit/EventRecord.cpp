/*
 * Keeps a list of ints as one "*"-joined string in UserDefault. Reads go through load, which
 * parses the stored text once and fills gaps from the defaults; set and assign change the loaded
 * copy and write the whole string back. parseField decides what a damaged or oversized field
 * becomes.
 */
#include "eventkit/EventRecord.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "core/TextFormat.h"
#include "engine/storage/UserDefault.h"

namespace peaks::eventkit {

int parseField(const std::string& text, int fallback, bool clamp) {
    // strtoll would skip leading blanks: a field is the number alone.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return fallback;
    // strtoll sets errno on overflow but does not clear it on success, so an ERANGE left by an
    // earlier call would make a good number look out of range.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0') return fallback;
    // "3000000000" gives the fallback, or INT_MAX with clamp; "-3000000000" clamps to INT_MIN.
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return clamp ? (v < 0 ? INT_MIN : INT_MAX) : fallback;
    return static_cast<int>(v);
}

std::string EventRecord::join(const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += "*";
        text += std::to_string(values[i]);
    }
    return text;
}

std::vector<int> EventRecord::parse(const std::string& text, const std::vector<int>& defaults, Overflow overflow) {
    std::vector<int> values;
    const std::vector<std::string> pieces = splitString(text, "*", false);
    // With defaults {1, 2, 3}, "5*7" reads as 5, 7, 3, while a lone "5" is dropped and reads as 1,
    // 2, 3. With the single default {1}, "5" is kept.
    if (!text.empty() && (pieces.size() >= 2 || defaults.size() < 2))
        for (size_t i = 0; i < pieces.size(); ++i)
            values.push_back(parseField(pieces[i], i < defaults.size() ? defaults[i] : 0, overflow == Overflow::Clamp));
    for (size_t i = values.size(); i < defaults.size(); ++i) values.push_back(defaults[i]);
    return values;
}

EventRecord::EventRecord(StoredKey key, std::vector<int> defaults, Overflow overflow)
    : key_(std::move(key)), defaults_(std::move(defaults)), overflow_(overflow) {}

void EventRecord::load() {
    if (loaded_) return;
    loaded_ = true;
    values_ = parse(engine::UserDefault::getInstance()->getStringForKey(key_.str().c_str(), std::string()), defaults_, overflow_);
}

void EventRecord::save() { engine::UserDefault::getInstance()->setStringForKey(key_.str().c_str(), join(values_)); }

const std::vector<int>& EventRecord::values() {
    load();
    return values_;
}

int EventRecord::get(size_t i) {
    load();
    return i < values_.size() ? values_[i] : 0;
}

void EventRecord::set(size_t i, int value) {
    load();
    if (i >= values_.size()) return;
    values_[i] = value;
    save();
}

int EventRecord::add(size_t i, long long n, int low) {
    // Summed as long long so that INT_MAX plus 1 stays at INT_MAX instead of overflowing int.
    const long long next = std::clamp<long long>(static_cast<long long>(get(i)) + n, low, INT_MAX);
    set(i, static_cast<int>(next));
    return get(i);
}

void EventRecord::assign(std::vector<int> values) {
    // Must come before the padding, which takes stored extras from values_: with defaults {1, 2}
    // and "5*6*7" stored, assigning {9} saves "9*2*7".
    load();
    // Fields past the defaults that the caller did not give stay as stored.
    for (size_t i = values.size(); i < values_.size(); ++i) values.push_back(i < defaults_.size() ? defaults_[i] : values_[i]);
    values_ = std::move(values);
    save();
}

}  // namespace peaks::eventkit
