#pragma once
#include "core/ui/LoadedLayout.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace peaks::cardgame {

// The toggle of one pre-level booster on the level-start popup: locked, owned, priced, selected
// or running on its timer. A tap selects an owned booster, or buys one and selects it.
class ItemPlayBooster : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ItemPlayBooster)

    enum class State { Locked, TimerRuns, Selected, Owned, NoneOwned };

    // Binds the toggle to a fresh toggle layout, added to parent, and draws it.
    void bindIconNode(ui::LoadedLayout layout, engine::Node* parent);
    void refreshView();
    // The tap: select, unselect or buy.
    void onTap();
    State state() const;
    // Takes one owned booster at level start, unless its timer runs or none is owned.
    static void consumeBooster(int item);
    static bool isBoosterUnlocked(int item);

    int item = 3;
    ui::LoadedLayout layout;
    engine::ui::Button* button = nullptr;
    engine::Node* baseImage = nullptr;
    engine::Node* highlightFrame = nullptr;
    engine::Node* pricePanel = nullptr;
    engine::ui::Text* priceLabel = nullptr;
    engine::Node* countPanel = nullptr;
    engine::ui::Text* countLabel = nullptr;
    engine::Node* checkMark = nullptr;
    engine::Node* timerPanel = nullptr;
    engine::ui::Text* timerLabel = nullptr;
    engine::Node* boosterIcon = nullptr;
};

}  // namespace peaks::cardgame
