#pragma once
#include <functional>

namespace engine {
class Node;
}

namespace peaks::minigames {

// The play screen of each event's stages. The start popup pays a stage only when its event has
// one: the game that builds it registers its opener here (the magic pair its board; the run
// game's scene once it exists).
using StageOpener = std::function<bool(engine::Node* parent)>;

// canOpen (may be empty) tells whether the current stage can be played at all (the magic pair
// has layouts for stages 1 to 10 only).
void registerStageScene(int eventType, StageOpener open, std::function<bool()> canOpen = {});
// True when the event's stage screen exists and can show the current stage.
bool hasStageScene(int eventType);
// Opens the stage's screen over the parent; false (and a log line) when none is registered.
bool openStageScene(int eventType, engine::Node* parent);

}  // namespace peaks::minigames
