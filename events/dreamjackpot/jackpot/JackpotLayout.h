#pragma once
#include <array>
#include <vector>

#include "engine/base/Types.h"

// Where the jackpot board's parts stand, in board coordinates, and the bodies' shapes as the
// board's designers drew them (in the parts' own units).
namespace peaks::jackpot::layout {

// The board node in the scene: bins' prize rectangles are in scene coordinates of this placement.
inline constexpr float kBoardX = 598.7f, kBoardY = 420.0f, kBoardScale = 0.62f;
inline constexpr float kWideShift = 80;

inline constexpr engine::Vec2 kBallStart{65, 109};
inline constexpr engine::Size kBallSize{26, 26};
inline constexpr engine::Size kPegSize{20, 20};
inline constexpr int kPegs = 42;

// Pegs 50 apart in rows 32 apart, odd rows shifted half a gap, none under the launcher, clear of the spinner,
// the rotor and the bins' tops, each gap wide enough for the ball.
const std::array<engine::Vec2, kPegs>& pegPositions();

inline constexpr engine::Vec2 kCupStart{-111, -574.41f};
inline constexpr engine::Vec2 kCupTravel{348, 0};
inline constexpr float kCupLeg = 1.5f;
inline constexpr engine::Size kCupSize{52, 34};

inline constexpr engine::Vec2 kRotor{65, -120};
inline constexpr engine::Vec2 kBladeOffset{22, 0};
inline constexpr engine::Size kBladeSize{40, 70};
inline constexpr engine::Vec2 kSpinner{65, 50};
inline constexpr engine::Size kSpinnerSize{60, 12};

// 771 the launcher's hood (turned upright at the right top), 772 the ceiling.
inline constexpr engine::Vec2 kHood{300, 150};
inline constexpr float kHoodRotation = 90;
inline constexpr engine::Size kHoodSize{188, 44};
inline constexpr engine::Vec2 kCeiling{65, 175};
inline constexpr engine::Size kCeilingSize{470, 90};
inline constexpr engine::Vec2 kRightWall{-33.4f, -200}, kLeftWall{-226.5f, -140};
inline constexpr engine::Size kSideWallSize{30, 330};

// Bins 1..9 (prize bins 0..8) and their shapes A, B, C, D, E, D, C, B, A.
inline constexpr std::array<engine::Vec2, 9> kBins{{{-133.41f, -314.12f},
                                                    {-86.97f, -362.96f},
                                                    {-40.6f, -392.98f},
                                                    {5.8f, -407.94f},
                                                    {56.16f, -323.0f},
                                                    {66.44f, -407.94f},
                                                    {113.58f, -392.98f},
                                                    {157.15f, -362.96f},
                                                    {206.26f, -314.12f}}};
inline constexpr engine::Size kBinSize{52, 210};

const std::vector<engine::Vec2>& binShape(int bin);
engine::Vec2 binOffset(int bin);
const std::vector<engine::Vec2>& cupShape();
const std::vector<engine::Vec2>& bladeShape();
const std::vector<engine::Vec2>& sideWallShape();
const std::vector<engine::Vec2>& hoodShape();
inline constexpr engine::Vec2 kRightWallOffset{122, 69}, kLeftWallOffset{-124, 69};

// The prize rectangles, scene coordinates (x + 80 on wide screens): x, y, height; width 32.
struct BinRect {
    float x, y, h;
};
inline constexpr float kBinRectWidth = 32;
inline constexpr std::array<BinRect, 9> kBinRects{{{510, 203, 32},
                                                   {538, 168, 32},
                                                   {567, 148, 32},
                                                   {596, 138, 32},
                                                   {623, 64, 50},
                                                   {653, 138, 32},
                                                   {682, 148, 32},
                                                   {710, 168, 32},
                                                   {740, 203, 32}}};
inline constexpr int kCentreBin = 4;

}  // namespace peaks::jackpot::layout
