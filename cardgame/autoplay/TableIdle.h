#pragma once

namespace engine {
class Scene;
}

namespace peaks::cardgame {

class LayerCardTable;

// The card table of a card-game scene; nullptr for any other scene.
LayerCardTable* tableOf(engine::Scene* scene);
// The table takes taps and nothing of play (the deal, a move, a draw) is still on its way.
bool isTableIdle(const LayerCardTable* table);

}  // namespace peaks::cardgame
