#pragma once
#include <string>

// Distinct types for the names the game passes around, so that a slot number, a sound, a
// stored key and a notification cannot stand in for one another. The values are generated
// from the name tables (names/PoolNames.h, SoundNames.h, KeyNames.h, NoticeNames.h).
// Aggregates without converting constructors: a bare int or string literal never becomes one.

struct PoolSlot {
    int index;
};

struct SoundName {
    const char* text;
};

struct NoticeName {
    const char* text;
};

struct StoreKey {
    const char* text;
};

// The key the store reads and writes: a listed key, or a listed prefix with its number.
class StoredKey {
public:
    StoredKey(StoreKey key) : text_(key.text) {}
    const std::string& str() const { return text_; }

private:
    friend struct StoreKeyPrefix;
    explicit StoredKey(std::string text) : text_(std::move(text)) {}
    std::string text_;
};

// A stored key that is a prefix followed by a number: booster_count(3) is "booster_count3".
struct StoreKeyPrefix {
    const char* text;
    StoredKey operator()(int n) const { return StoredKey(text + std::to_string(n)); }
};
