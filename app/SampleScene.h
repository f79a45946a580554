#pragma once

namespace engine {
class Scene;
}

namespace app {

// What the program shows until the game's own start-up takes over: a coloured layer
// and a card from the start-up sheet. Replace its use in main.cpp, then delete it.
engine::Scene* createSampleScene();

}  // namespace app
