#pragma once
#include "cardgame/layers/HudButton.h"

namespace peaks::cardgame {

class LayerCardTable;

// The HUD's quit button, standing with the +5 button; what it opens is the quit flow's choice.
class ItemQuitGame : public HudButton {
public:
    static ItemQuitGame* create(engine::Node* hud, LayerCardTable* table);
    bool init(engine::Node* hud, LayerCardTable* table);
    void update(float dt) override;
    // Its label, in the running language.
    void refreshView() override;

private:
    engine::Node* hud_ = nullptr;
    LayerCardTable* table_ = nullptr;
};

}  // namespace peaks::cardgame
