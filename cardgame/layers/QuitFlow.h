#pragma once

namespace engine {
class Node;
}

namespace peaks::cardgame {

// What the in-level quit button does, on the HUD it belongs to: the out-of-cards offer while it
// may open, else the plain quit popup, or the confirm-quit popup when this level has progress
// that quitting loses. Nothing while the table's input is locked, once the last table card is
// played (the level is won) or while one of these is open.
// Returns the popup it opened, or nullptr.
engine::Node* openQuitFlow(engine::Node* hud);
// The quit popup alone, or the confirm-quit popup when quitting loses progress (the settings' quit).
engine::Node* openQuitPopup(engine::Node* hud);
// A lost level ends every way out of it: the popups above and the settings panel close, so none
// is left behind the lost layer to act on the next try.
void closeQuitFlow(engine::Node* hud);

}  // namespace peaks::cardgame
