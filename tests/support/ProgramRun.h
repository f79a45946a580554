#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "support/TempDir.h"

// The built program run as a user runs it: silent sound, the host's default device values and
// locale, then the words of `env` (-u NAME to unset one, NAME=VALUE) and the program's arguments.
struct ProgramRun {
    int status = -1;  // the exit code; -1 when the program did not exit by itself
    std::string out, err;
};

inline ProgramRun runProgram(const std::string& args, const std::string& env = "SDL_VIDEODRIVER=offscreen") {
    TempDir dir;
    const std::string cmd = "env SDL_AUDIODRIVER=dummy PEAKS_WIDE= PEAKS_LANG= LANG=C env " + env + " " +
                            std::string(PEAKS_BINARY_DIR) + "/peaks " + args + " >" + dir.file("out") + " 2>" +
                            dir.file("err");
    const int raw = std::system(cmd.c_str());
    ProgramRun run;
    run.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = TempDir::read(dir.file("out"));
    run.err = TempDir::read(dir.file("err"));
    return run;
}
