#pragma once

namespace engine {
class Node;
}
namespace peaks::home {
class SceneHome;
}

namespace peaks::merge {

class LayerMergeBoard;

// The merge game's one-time guides on the guide layer, each advancing "merge_guide" a step.
// On home, once a season runs: the merge icon lit; its tap opens the merge scene.
bool tryShowMergeIconGuide(home::SceneHome* home);
// On the board, once the scene's first visit has set step 2: the two starting flowers lit.
bool tryShowMergeBoardGuide(LayerMergeBoard* board);

}  // namespace peaks::merge
