#pragma once
#include <functional>
#include <vector>

#include "core/names/Names.h"
#include "core/ui/TextWarmUp.h"

namespace peaks::cardgame {

class WonLayerPanel;

// What the won layer asks of features that are not the card game's. Each feature fills its
// entries when it loads (start-up registers them after every engine reset); with none filled the
// layer books only the level's own coins and stars and shows no event panel.
struct LevelWonHooks {
    // Progress a won level books: the level chest, villa stars, quests, tournament, races.
    std::vector<std::function<void(int stars)>> onLevelWon;

    // An event's ticket panel; panels stack in their order while their condition holds.
    struct Panel {
        int order = 0;
        PoolSlot nodeName{};
        std::function<bool()> condition;
        // Builds it, unbanked; nullptr when it has nothing to show this time.
        std::function<WonLayerPanel*()> make;
        // What it shows, loaded while the cascade plays so the layer's entry opens no font; may be empty.
        std::function<void(std::vector<ui::ScreenText>&)> texts{};
        // Loads the sheets it draws from; the cascade runs it as a preload. May be empty.
        std::function<void()> pictures{};
    };
    std::vector<Panel> panels;
};

// Reset with the engine.
LevelWonHooks& levelWonHooks();

}  // namespace peaks::cardgame
