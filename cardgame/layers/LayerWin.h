#pragma once
#include <string>

#include "engine/scene/Scene.h"

class LayerCardTable;

// The screen that closes a won level: it settles the stars, pays the level's coins and moves the
// player on to the next level.
class LayerWin : public engine::Layer {
public:
    static LayerWin* create() { return engine::createWithInit<LayerWin>(); }
    static std::string nodeName();
    bool init() override;
    // Pays and shows the result; called once, right after creation.
    void refreshView();
    // What the continue button does: the next level, and back to the home scene.
    void continueToNextLevel();
    static int levelCoins(int level, int coinBonus);
    static int getSecondsSinceLastWin();

    LayerCardTable* cardTable = nullptr;
    int paidCoins = 0;
    bool continued = false;

    static int lastWinTime;
    static int winContinueCount;
};
