#pragma once
#include <ctime>
#include <cstdint>

namespace engine {

// The one source of wall-clock time for the game. By default it follows the system
// clock; tests (and tools) set a fixed local time and move it by hand.
class LocalTime {
public:
    // Seconds since the Unix epoch, with microseconds.
    static double now();
    // Broken-down local time of now().
    static std::tm local();
    // Microseconds part of now() (what gettimeofday would give).
    static int64_t microseconds();

    // Freeze the clock at the given local calendar time (month 1-12).
    static void setLocal(int year, int month, int day, int hour, int minute, int second);
    static void setEpoch(double secondsSinceEpoch);
    // Moves a fixed clock; on the system clock it shifts what now() reports.
    static void advance(double seconds);
    // Back to the system clock.
    static void useSystemClock();
    static bool isFixed();
    // An engine reset (engine::resetEngine) also returns to the system clock.
};

}  // namespace engine
