#pragma once
#include "merge/MergeBoardModel.h"

namespace engine {
class Node;
}
namespace peaks::home {
class SceneHome;
}

namespace peaks::merge {

class LayerMergeBoard;
class LayerMergeBuild;
class LayerMergeOrder;
class SceneMerge;

// The merge game's one-time guides on the guide layer. Each tests its stored step, stores the
// next one and only then shows; it shows nothing and reports false while the season is over,
// another guide shows, or its target is off screen or under a popup.
// On home, once a season runs: the merge icon lit; its tap opens the merge scene.
bool tryShowMergeIconGuide(home::SceneHome* home);
// On the board, once the scene's first visit has set step 2: the two starting flowers lit.
bool tryShowMergeBoardGuide(LayerMergeBoard* board);

// The orders button once orders are open; its tap is passed on and opens them.
bool tryShowMergeOrderGuide1(engine::Node* orderButton);
// The orders popup's first order, in two pages.
bool tryShowMergeOrderGuide2(LayerMergeOrder* popup);
// The storage button when a chest found no room on the board; its second page shows a drag.
bool tryShowMergeStorageGuide(engine::Node* storageButton);
// A bubble copy and the panel that sells it.
bool tryShowMergeBuyItemGuide(engine::Node* bubble, engine::Node* panel);
// The build button once the board holds an item a stage asks for; its tap opens the build popup.
bool tryShowMergeBuildGuide1(engine::Node* buildButton);
// The build popup's first deliverable item; its tap is passed on and delivers it.
bool tryShowMergeBuildGuide2(engine::Node* item);
// The build popup's stage board after a delivery.
bool tryShowMergeBuildGuide3(engine::Node* infoBoard);

// The merge scene that holds the node, or nullptr.
SceneMerge* mergeSceneOf(engine::Node* node);

// The moments the guides are offered at, for their screens to call.
void offerMergeOrderGuide1(engine::Node* orderIcon, engine::Node* orderButton);
void offerMergeOrderGuide2(LayerMergeOrder* popup);
void offerMergeBuyItemGuide(LayerMergeBoard* board, BoardCell copy);
void watchMergeBuildGuide(SceneMerge* scene);
void offerMergeBuildGuide2(LayerMergeBuild* popup);
void offerMergeBuildGuide3(LayerMergeBuild* popup);

}  // namespace peaks::merge
