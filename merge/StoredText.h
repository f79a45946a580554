#pragma once
#include <string>
#include <vector>

#include "core/names/Names.h"

namespace peaks::merge {

// The merge game's "*"-joined stored lists.
std::string readText(const StoredKey& key);
void writeText(const StoredKey& key, const std::string& text);
// The numbers of a "*"-joined text, empty pieces dropped; a piece that is not a number reads 0.
std::vector<int> splitInts(const std::string& text);
// splitInts(text)[index], 0 past its end, read without building the list.
int intAt(const std::string& text, size_t index);
// Every number followed by "*" ("1*2*"), as the board plate is written.
std::string joinTerminated(const std::vector<int>& values);
// Numbers joined by "*" ("1*2").
std::string joinInts(const std::vector<int>& values);

}  // namespace peaks::merge
