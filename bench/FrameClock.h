#pragma once
#include <time.h>

// Processor time of this thread, in milliseconds: on a shared, loaded machine a frame's wall time
// also holds the time the thread waited for a core, which says nothing of the frame. The thread's
// own clock, not its resource use, whose split into user and system time is sampled at ticks.
inline double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
