/*
 * Makes Chipmunk spaces, pointing the process's standard output at /dev/null while the first one
 * is created.
 */
#include "engine/physics/QuietSpace.h"

#include <chipmunk/chipmunk.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace engine {

cpSpace* newQuietSpace() {
    // The library prints once per process, on the first space.
    static bool greeted = false;
    if (greeted) return cpSpaceNew();
    greeted = true;
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && sink >= 0) dup2(sink, STDOUT_FILENO);
    cpSpace* space = cpSpaceNew();
    // Flushed while the sink is still in place, or buffered banner text would come out after the
    // restore.
    std::fflush(stdout);
    if (saved >= 0 && sink >= 0) dup2(saved, STDOUT_FILENO);
    if (sink >= 0) close(sink);
    if (saved >= 0) close(saved);
    return space;
}

}  // namespace engine
