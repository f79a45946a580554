#pragma once

namespace engine {
class Node;
}

namespace engine::ui {

// Renders now, at most `most` of them, the text pictures the next draw of `root` would render
// on its way: labels shown (whatever their opacity), in the view and inside their scroll views'
// windows. Labels out of sight are left to render when they come into sight. Returns whether
// any in sight is left; false at once with no renderer (a headless run draws no text).
bool renderTextsInSight(Node* root, int most);

}  // namespace engine::ui
