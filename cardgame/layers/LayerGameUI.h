#pragma once
#include "engine/scene/Scene.h"

namespace peaks::cardgame {

class LayerCardTable;
class ItemGameAdd5;
class ItemGameUndo;
class ItemQuitGame;
class ItemGameWild;

// The layer drawn over the card table during a level. Its widgets bind to the HUD layout; what
// the table needs of it is the reset of a restarted try.
class LayerGameUI : public engine::Layer {
public:
    static LayerGameUI* create(LayerCardTable* table);
    bool init(LayerCardTable* table);
    ~LayerGameUI() override;

    void reset();

    int currentLevel = 1;
    LayerCardTable* table = nullptr;
    ItemGameUndo* undoButton = nullptr;
    ItemGameAdd5* add5Button = nullptr;
    ItemQuitGame* quitButton = nullptr;
    ItemGameWild* wildButton = nullptr;
};

}  // namespace peaks::cardgame
