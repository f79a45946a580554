#pragma once
#include <deque>

#include "engine/base/Types.h"

namespace peaks::rungame {

// Where a revived player starts again: the player's place and the map's x at each checkpoint.
// Each new run clears it and seeds the map's start, so a revive never finds it empty and never
// restores a checkpoint of an earlier run.
class ReviveContent {
public:
    static constexpr float kMinY = 90;
    static inline const engine::Vec2 kStartPosition{513, 96};

    ReviveContent() { reset(); }
    void reset();
    // y is raised to kMinY; the offset is added to the map's x and cut to a whole number.
    void save(const engine::Vec2& position, float mapX, int offset);
    struct Checkpoint {
        engine::Vec2 position;
        int mapOffset = 0;
    };
    // The newest checkpoint; it is taken off unless it is the only one left.
    Checkpoint restore();
    size_t size() const { return positions.size(); }

    std::deque<engine::Vec2> positions;
    std::deque<int> mapOffsets;
    bool revive = false;
};

ReviveContent& reviveContent();

}  // namespace peaks::rungame
