#pragma once
#include "engine/scene/Scene.h"

class LayerCardTable;
class LayerGameUI;

// The game layer of a card level: the background, the card table and the HUD above it.
class LayerGame : public engine::Layer {
public:
    static LayerGame* create() { return engine::createWithInit<LayerGame>(); }
    bool init() override;

    int currentLevel = 1;
    LayerCardTable* table = nullptr;
    LayerGameUI* hud = nullptr;
};
