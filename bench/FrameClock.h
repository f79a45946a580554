#pragma once
#include <sys/resource.h>

// Processor time of this thread, in milliseconds: on a shared, loaded machine a frame's wall time
// also holds the time the thread waited for a core, which says nothing of the frame.
inline double threadMs() {
    rusage use{};
    getrusage(RUSAGE_THREAD, &use);
    const timeval& user = use.ru_utime;
    const timeval& system = use.ru_stime;
    return static_cast<double>(user.tv_sec + system.tv_sec) * 1e3 +
           static_cast<double>(user.tv_usec + system.tv_usec) / 1e3;
}
