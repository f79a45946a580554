#pragma once
#include <string>
#include <vector>

#include "core/names/Names.h"

namespace peaks::store {

// A calendar offer's state record: ints joined by "*" in one string key. A stored text of fewer
// than two parts reads as all zeros; a shorter record is padded with zeros up to `size`.
std::vector<int> loadRecord(const StoredKey& key, size_t size);
void saveRecord(const StoredKey& key, const std::vector<int>& values);

// The ints of a record text ("3*0*2"); pieces that are not numbers read as 0.
std::vector<int> parseInts(const std::string& text);
std::string joinInts(const std::vector<int>& values);

// An offer's end time from its double key; a value outside the clock's range reads as 0.
int readEndTime(const StoredKey& key);

// Seconds left while 0 < end - now <= window, else -1.
int offerTimeLeft(int end, int window);

}  // namespace peaks::store
