#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {
class ActionTimeline;
class Node;
namespace ui {
class Text;
}
}  // namespace engine

namespace peaks::cardgame {

// The coins a played card or a paid-out stock card shows rising from it. A pop is built the
// first time one is needed and shown again once it has played, so a step that pays coins
// builds no layout in its frame.
class CoinPops {
public:
    // Plays a pop over `table` at `at` showing `coins`, above everything shown there before it.
    void show(engine::Node* table, const engine::Vec2& at, int coins);
    // A pop that has played its 1.5 s leaves the table and is free again.
    void tick(float dt);

private:
    struct Pop {
        engine::RefPtr<engine::Node> node;
        engine::ActionTimeline* timeline = nullptr;  // runs on the node for as long as it lives
        engine::ui::Text* text = nullptr;
        float left = 0;  // seconds still to play; 0 when free
    };
    bool build(Pop& pop);
    std::vector<Pop> pops_;
};

}  // namespace peaks::cardgame
