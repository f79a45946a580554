#pragma once
#include "eventkit/EventIcon.h"

namespace peaks::board {

// The monopoly's home icon: its countdown and a badge of the dice available; a touch opens the
// board once, under its name.
class LayerMonopolyIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(LayerMonopolyIcon)
    LayerMonopolyIcon();
    static constexpr const char* kBoardName = "layerMonopoly";
    // Adds the board to the home scene unless one is open there already.
    static void openBoard(engine::Node* home);

protected:
    void onTouch() override;
};

}  // namespace peaks::board
