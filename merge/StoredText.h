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
// Every number followed by "*" ("1*2*"), as the board plate is written.
std::string joinTerminated(const std::vector<int>& values);
// Numbers joined by "*" ("1*2").
std::string joinInts(const std::vector<int>& values);

}  // namespace peaks::merge
