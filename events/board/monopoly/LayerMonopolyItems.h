#pragma once
#include <array>

#include "core/GameItem.h"
#include "core/ui/Screen.h"

namespace peaks::board {

// The reward of a built stage: 2000 coins, a booster and a monopoly die, flown to their counters.
class LayerMonopolyItems : public ui::Screen {
public:
    ENGINE_CREATE_FUNC(LayerMonopolyItems)
    bool init() override;
    engine::ui::Button* button() const { return button_; }
    const std::array<Item, 3>& rewards() const { return rewards_; }

private:
    void collect();
    engine::ui::Button* button_ = nullptr;
    std::array<Item, 3> rewards_{};
    std::array<engine::Node*, 3> slots_{};
};

}  // namespace peaks::board
