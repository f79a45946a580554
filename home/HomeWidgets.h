#pragma once
#include "core/HomeHooks.h"

namespace engine {
class Node;
}

namespace peaks::home {

class SceneHome;

// Binds the home scene's own widget of an icon place (coins, lives, chests, settings); false
// for the places other features fill through HomeHooks.
bool bindHomeWidget(HomeIcon icon, engine::Node* place, engine::Node* parent, SceneHome& home);

}  // namespace peaks::home
