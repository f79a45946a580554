#pragma once
#include <string>

namespace engine {

class Node;

// A text of everything a draw or a touch of the tree under `root` depends on, node by node in draw
// order: class, name, tag, order, visibility, opacity and colour (own and shown), geometry, a
// sprite's frame, texture rectangle, flips and effect, a text's string, a widget's touch state and
// listener, the running actions (a timeline's frames and play), delayed calls and bound listeners.
// No address is in it, so two trees that would look and answer the same read the same.
std::string dumpTree(const Node* root);

}  // namespace engine
