#pragma once

namespace engine {
class Node;
}
namespace peaks::home {
class SceneHome;
}

namespace peaks::tickets {

// The jigsaw's three one-time guides, one step each (the record's guide step 0..3): the home
// icon, then the roll button when the screen opens with a die, then again once the 3D die shows.
bool tryShowJigsawIconGuide(home::SceneHome* home);
bool tryShowJigsawGuide2(engine::Node* rollButton);
bool tryShowJigsawGuide3(engine::Node* rollButton);
// Puts the icon guide in the home scene's queue of guides.
void installJigsawTutorial();

}  // namespace peaks::tickets
