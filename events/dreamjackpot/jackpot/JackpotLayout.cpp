/*
 * Holds the outlines and positions that give the jackpot board its pegs, bins, cup, rotor blades,
 * side walls and hood. The data is in board units, and the board multiplies the outlines and bin
 * offsets by its scale before making bodies from them. The tables are function statics, so the
 * returned references stay valid and are shared by all callers. Bins are indexed 0 to 8 from one
 * side to the other, and binShape and binOffset must be read with the same index.
 */
#include "events/dreamjackpot/jackpot/JackpotLayout.h"

namespace peaks::jackpot::layout {

const std::array<engine::Vec2, kPegs>& pegPositions() {
    // The order matters: the index fixes a peg's tag and its light. Rows are 32 apart, pegs within
    // a row 50 apart, and neighbouring rows are staggered by 25, with wider gaps where pegs are
    // left out.
    static constexpr std::array<engine::Vec2, kPegs> pegs{{
    {-87.5f, 20}, {-37.5f, 20}, {12.5f, 20}, {112.5f, 20}, {162.5f, 20}, {212.5f, 20},
    {-112.5f, -12}, {-62.5f, -12}, {-12.5f, -12}, {37.5f, -12}, {87.5f, -12}, {137.5f, -12},
    {187.5f, -12}, {237.5f, -12}, {-87.5f, -44}, {-37.5f, -44}, {12.5f, -44}, {112.5f, -44},
    {162.5f, -44}, {212.5f, -44}, {-112.5f, -76}, {-62.5f, -76}, {-12.5f, -76}, {137.5f, -76},
    {187.5f, -76}, {237.5f, -76}, {-87.5f, -108}, {-37.5f, -108}, {162.5f, -108}, {212.5f, -108},
    {-112.5f, -140}, {-62.5f, -140}, {-12.5f, -140}, {137.5f, -140}, {187.5f, -140}, {237.5f, -140},
    {-87.5f, -172}, {-37.5f, -172}, {162.5f, -172}, {-62.5f, -204}, {-12.5f, -204}, {137.5f, -204},
    }};
    return pegs;
}

const std::vector<engine::Vec2>& binShape(int bin) {
    // Each outline is an open chain: down one wall, across the floor, up the other wall and over a
    // small peak. In the first four the floor slopes, by 65 in this one and by 10 in the fourth;
    // the fifth is flat.
    static const std::vector<engine::Vec2> a{{2.8f, 191.82f}, {2.8f, 66.82f},   {44.5f, 1.82f},
                                             {44.5f, 118.82f}, {47.5f, 123.82f}, {50.5f, 118.82f}};
    static const std::vector<engine::Vec2> b{{3.22f, 158.5f},  {3.22f, 32.5f},  {44.22f, 0.5f},
                                             {44.22f, 119.5f}, {47.22f, 124.5f}, {50.22f, 119.5f}};
    static const std::vector<engine::Vec2> c{{2.63f, 141.27f},  {2.63f, 18.27f}, {43.63f, 1.27f},
                                             {43.63f, 120.27f}, {47, 125.27f},   {50.5f, 120.27f}};
    static const std::vector<engine::Vec2> d{{2.49f, 133.05f}, {2, 12.04f},     {44, 2.04f},
                                             {44, 122.04f},    {46.2f, 127.04f}, {48.5f, 122.04f}};
    static const std::vector<engine::Vec2> e{{0.94f, 204.29f},  {0.94f, -19},    {42.94f, -19},
                                             {42.94f, 204.3f}, {45.94f, 209.3f}, {48.94f, 204.3f}};
    // Five outlines serve nine bins, symmetrical about bin 4: bins 2 and 6 both use c. The points
    // are not mirrored; binOffset supplies the difference.
    static const std::array<const std::vector<engine::Vec2>*, 9> order{&a, &b, &c, &d, &e, &d, &c, &b, &a};
    // An index outside 0 to 8 falls back to bin 0, as it does in binOffset.
    return *order[bin < 0 || bin > 8 ? 0 : bin];
}

engine::Vec2 binOffset(int bin) {
    // Paired bins share y and have opposite x: bin 2 has -15.65 and bin 6 has 15.65, both with
    // -40.21. Changing one side means changing the other.
    static constexpr std::array<engine::Vec2, 9> offsets{{{-15.65f, -55.21f},
                                                         {-16.65f, -44.21f},
                                                         {-15.65f, -40.21f},
                                                         {-15.65f, -39.21f},
                                                         {-13.1f, -78.04f},
                                                         {15.65f, -39.21f},
                                                         {15.65f, -40.21f},
                                                         {16.65f, -44.21f},
                                                         {15.65f, -55.21f}}};
    return offsets[bin < 0 || bin > 8 ? 0 : bin];
}

const std::vector<engine::Vec2>& cupShape() {
    // Left open between the two rims at y 27 so that the ball can drop in; the lowest point is at
    // y 2.
    static const std::vector<engine::Vec2> points{{-23.97f, 27}, {-21, 15}, {-14, 7},    {0, 2},
                                                  {13, 7},       {20, 15},  {22.5f, 27}};
    return points;
}

const std::vector<engine::Vec2>& bladeShape() {
    // The last point does not repeat the first, since this outline is used as a polygon and not as
    // a chain.
    static const std::vector<engine::Vec2> points{{-16.26f, 32.14f}, {-10.85f, 31.14f}, {18.99f, 0.70f},
                                                  {19.99f, -2.30f},  {19.59f, -5.10f},  {-11.26f, -34.74f},
                                                  {-16.27f, -34.94f}, {-19.07f, -31.73f}, {-19.07f, 27.96f}};
    return points;
}

const std::vector<engine::Vec2>& sideWallShape() {
    // A zigzag from top to bottom, with x swinging between 188.40 and about 205 below the straight
    // upper part.
    static const std::vector<engine::Vec2> points{{212.58f, 190.65f}, {212.58f, 160.65f}, {188.40f, 120.12f},
                                                  {205.47f, 83.5f},   {188.40f, 49.02f},  {205.47f, 12.40f},
                                                  {188.40f, -27.06f}, {205.47f, -60.83f}, {188.40f, -97.45f},
                                                  {207, -133.71f}};
    return points;
}

const std::vector<engine::Vec2>& hoodShape() {
    // The first point is repeated at the end because an edge chain does not close itself; without
    // it the left side would be open.
    static const std::vector<engine::Vec2> points{{-94, 21}, {-94, -21}, {92, -21}, {92, 21}, {-94, 21}};
    return points;
}

}  // namespace peaks::jackpot::layout
