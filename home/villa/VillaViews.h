#pragma once
#include "engine/base/Types.h"

namespace peaks::home {

// Where the room stands on screen and where its pet waits, for each count of pieces placed: the
// next piece's spot and the pet beside it share the middle of the screen. The room node is
// anchored at its centre, so a view is the screen point of the room's centre.
struct VillaViews {
    static engine::Size roomSize(int room);
    // The room's first view and pet point, before any piece is placed.
    static engine::Vec2 firstView(int room);
    static engine::Vec2 firstPet(int room);
    // The pet's point for `placed` pieces, beside the next piece's spot, on the floor.
    static engine::Vec2 petPoint(int room, int placed, const engine::Vec2& spot);
    // The view for `placed` pieces on a screen `screen` wide and high.
    static engine::Vec2 viewPoint(int room, int placed, const engine::Vec2& spot, const engine::Size& screen);
    // A room position kept so the room covers the whole screen.
    static engine::Vec2 clampView(int room, const engine::Vec2& at, const engine::Size& screen);
    // The pet keeps its whole body inside the room.
    static engine::Vec2 clampPet(int room, const engine::Vec2& at);

    static constexpr float kFloorTop = 560;
    static constexpr float kDesignWidth = 1280;
};

}  // namespace peaks::home
