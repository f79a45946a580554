#pragma once
#include <string>

#include "engine/base/Types.h"

namespace engine {
class Node;
}

namespace peaks::jackpot {

class JackpotBoard;

// The jackpot's own sprite sheet, loaded once by every view that draws from it.
void loadJackpotPictures();
// Lays the pictures on a built board: the cabinet's parts, pegs, lights, ball, cup, rotor, spinner
// and bins, each drawn over its body's shape.
void dressBoard(JackpotBoard* board);
// The portrait frame of guest 0..29.
std::string guestFrame(int guest);

// A one-shot particle burst, centred at `at` under parent, gone when it has played.
void playParticles(engine::Node* parent, const char* file, const engine::Vec2& at, float scale, int z);

inline constexpr const char* kLaunchParticles = "somebody/browser_accessiblequickly_fox_lonely.plist";
inline constexpr const char* kPrizeParticles = "somebody/browser_accessiblequickly_dia_plwomen.plist";
inline constexpr const char* kSideBurstParticles = "somebody/browser_accessiblequickly_tem_finalizer.plist";
inline constexpr const char* kFloorSparkParticles = "somebody/browser_accessiblequickly_rea_declarative.plist";
inline constexpr const char* kConfettiFrame = "zero/stee_national.png";

}  // namespace peaks::jackpot
