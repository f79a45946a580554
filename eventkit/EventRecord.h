#pragma once
#include <string>
#include <vector>

#include "core/names/Names.h"

namespace peaks::eventkit {

// One field of a stored record: the whole text a decimal int in range, else the fallback. A
// damaged or overflowing field never becomes a huge count. With clamp, a number past the range
// reads as the nearest int instead.
int parseField(const std::string& text, int fallback, bool clamp = false);

// An event's state as ints joined by "*" in one string key. It loads on first use, padded with
// the defaults; a text of one piece, for a record of more, reads as the defaults. Fields past the
// defaults are kept and saved back as they were. Every change saves. Kept in the event's
// engine-reset state, so a fresh engine reads the store again.
class EventRecord {
public:
    // What a field past the int range reads as: its default, or the nearest int (the offers'
    // records, whose stored data relies on it).
    enum class Overflow { Default, Clamp };
    EventRecord(StoredKey key, std::vector<int> defaults, Overflow overflow = Overflow::Default);

    // Field i; 0 outside the record.
    int get(size_t i);
    void set(size_t i, int value);
    // Adds n, kept within [low, int max], and returns the new value.
    int add(size_t i, long long n, int low = 0);
    // Every field at once (a new run), padded with the defaults; one save.
    void assign(std::vector<int> values);
    const std::vector<int>& values();
    // Reads the store again at the next use (the key was written behind the record's back).
    void reload() { loaded_ = false; }
    size_t size() const { return defaults_.size(); }

    // The record text as stored ("3*0*2").
    static std::string join(const std::vector<int>& values);
    // The record a stored text reads as, by the rules above.
    static std::vector<int> parse(const std::string& text, const std::vector<int>& defaults,
                                  Overflow overflow = Overflow::Default);

private:
    void load();
    void save();
    StoredKey key_;
    std::vector<int> defaults_;
    std::vector<int> values_;
    Overflow overflow_;
    bool loaded_ = false;
};

}  // namespace peaks::eventkit
