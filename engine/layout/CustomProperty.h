#pragma once
#include <optional>
#include <string>

namespace engine {

class Node;

// Readings of the custom property text a layout gives a node. Text that does not hold what
// is asked for gives nothing (or the caller's fallback), never a guess.

// The whole text as a number, read through a float and cut to an int ("12.7" is 12). Empty
// for text that is not a number or lies outside the int range.
std::optional<int> customPropertyNumber(const std::string& text);
// The node's extension data as a number, or `fallback`.
int customPropertyNumber(const Node* node, int fallback);

// "*"-separated keys and values ("len*3*end*120*left*1"): the value after the first `key`
// in a key position, or empty when the key is missing or has no value.
std::optional<std::string> customPropertyValue(const std::string& text, const std::string& key);
// That value as a float; `fallback` when missing or not a number.
float customPropertyFloat(const std::string& text, const std::string& key, float fallback);

}  // namespace engine
