/*
 * Keeps two parallel stacks, positions and map offsets, pushed and popped together so that their
 * tops always describe one checkpoint.
 */
#include "minigames/rungame/ReviveContent.h"

#include <algorithm>

#include "core/GameState.h"

namespace peaks::rungame {

void ReviveContent::reset() {
    positions.assign(1, kStartPosition);
    mapOffsets.assign(1, 0);
}

void ReviveContent::save(const engine::Vec2& position, float mapX, int offset) {
    positions.emplace_back(position.x, std::max(position.y, kMinY));
    mapOffsets.push_back(static_cast<int>(mapX + static_cast<float>(offset)));
}

ReviveContent::Checkpoint ReviveContent::restore() {
    // Both queues are public and may have been emptied elsewhere; back() on an empty deque is
    // undefined.
    if (positions.empty() || mapOffsets.empty()) reset();
    Checkpoint c{positions.back(), mapOffsets.back()};
    if (positions.size() > 1 && mapOffsets.size() > 1) {
        positions.pop_back();
        mapOffsets.pop_back();
    }
    return c;
}

ReviveContent& reviveContent() { return gameState<ReviveContent>(); }

}  // namespace peaks::rungame
