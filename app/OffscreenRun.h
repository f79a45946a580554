#pragma once
#include <iosfwd>

namespace peaks::app {

class GameApplication;
struct Options;

// Launches the game without a window and runs it: --headless draws nothing and ends with one
// line saying what it ran; --screenshot draws the last frame into a PNG. Without --frames the
// screenshot waits until the dealt table takes taps with nothing on its way. Returns the exit code.
int runOffscreen(const Options& opt, GameApplication& application, int width, int height, bool scratchStore,
                 std::ostream& out);

// Table time a screenshot waits at most for the table to become idle.
inline constexpr float kMaxIdleWaitSeconds = 60.0f;

}  // namespace peaks::app
