#pragma once
#include "cardgame/layers/HudButton.h"

namespace peaks::cardgame {

class LayerCardTable;

// The HUD's undo button: takes back the last move for an owned undo item, else for coins.
// From level 2 on it shows while the table has a move to take back and the level goes on.
class ItemGameUndo : public HudButton {
public:
    static ItemGameUndo* create(LayerCardTable* table);
    bool init(LayerCardTable* table);
    void refreshView() override;
    void update(float dt) override;
    void onUndo();

private:
    LayerCardTable* table_ = nullptr;
};

}  // namespace peaks::cardgame
