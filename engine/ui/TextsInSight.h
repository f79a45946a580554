#pragma once
#include <functional>

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace engine::ui {

// Which labels under a root a walk gives.
enum class LabelsIn {
    // Every one, hidden or not, wherever it stands.
    Tree,
    // Those the next draw would render on its way: shown (whatever their opacity), in the view and
    // inside their scroll views' windows. None with no renderer (a headless run draws no text).
    Sight,
};

// Gives `each` the labels under root (a Text's own label for a Text), in draw order, until it
// returns false.
void forEachLabel(Node* root, LabelsIn which, const std::function<bool(Label*)>& each);

// Renders now, at most `most` of them, the text pictures of the labels in sight that need one.
// Labels out of sight are left to render when they come into sight. Returns whether any in sight
// is left.
bool renderTextsInSight(Node* root, int most);

}  // namespace engine::ui
