#pragma once
#include <time.h>

// Processor time of this thread, in milliseconds: on a shared, loaded machine a frame's wall time
// also holds the time the thread waited for a core, which says nothing of the frame. Read from
// the thread's CPU clock, which counts in nanoseconds; the resource-use counters may move only
// once a scheduler tick, far coarser than a frame.
inline double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
