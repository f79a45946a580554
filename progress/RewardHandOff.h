#pragma once
#include <functional>
#include <vector>

#include "core/GameItem.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
}

namespace peaks::progress {

// Where the passes and races hand a reward over to the player: each item flies from `from`
// (world space) to the coin counter and is credited once, as it lands or should its flight be
// cut short. `after` runs once the flights have been sent off.
void showRewardItems(engine::Node* parent, const std::vector<Item>& items, const engine::Vec2& from,
                     const std::function<void()>& after = {});

}  // namespace peaks::progress
