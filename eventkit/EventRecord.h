#pragma once
#include <string>
#include <vector>

#include "core/names/Names.h"

namespace peaks::eventkit {

// One field of a stored record: the whole text a decimal int in range, else the fallback. A
// damaged or overflowing field never becomes a huge count.
int parseField(const std::string& text, int fallback);

// An event's state as ints joined by "*" in one string key. It loads on first use, padded with
// the defaults; fields past the defaults are kept and saved back as they were. Every change saves.
// Kept in the event's engine-reset state, so a fresh engine reads the store again.
class EventRecord {
public:
    EventRecord(StoredKey key, std::vector<int> defaults);

    // Field i; 0 outside the record.
    int get(size_t i);
    void set(size_t i, int value);
    // Adds n, kept within [low, int max], and returns the new value.
    int add(size_t i, long long n, int low = 0);
    // Every field at once (a new run), padded with the defaults; one save.
    void assign(std::vector<int> values);
    const std::vector<int>& values();
    size_t size() const { return defaults_.size(); }

    // The record text as stored ("3*0*2").
    static std::string join(const std::vector<int>& values);
    // Each piece with parseField, the defaults standing for damaged pieces; shorter texts padded.
    static std::vector<int> parse(const std::string& text, const std::vector<int>& defaults);

private:
    void load();
    void save();
    StoredKey key_;
    std::vector<int> defaults_;
    std::vector<int> values_;
    bool loaded_ = false;
};

}  // namespace peaks::eventkit
