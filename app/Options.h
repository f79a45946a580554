#pragma once
#include <string>
#include <vector>

namespace peaks::app {

// Command-line options of the program. New options get a field here and a row in
// the table in Options.cpp.
struct Options {
    // Render offscreen with the software renderer and write this PNG.
    std::string screenshot;
    // Run without a window and draw nothing.
    bool headless = false;
    // Frames to run; < 0 runs until the window closes.
    long long frames = -1;
    std::string dataDir;
    std::string assetDir;
    int level = -1;
    // Plays these levels headless with the automatic player and prints the results.
    int autoplayFirst = -1;
    int autoplayLast = -1;
    // Of that range only FIRST and every N-th level after it: an even sample of a long range.
    int autoplayEvery = 1;
    // The desktop host's log of queries, messages and analytics events.
    std::string hostLog;
    // Device values the desktop host reports; unset ones come from PEAKS_WIDE / PEAKS_LANG, the language else from LANG.
    bool wide = false;
    int lang = -1;
    // Fixes the random source, so a run with the same input plays the same way.
    long long seed = -1;
    bool help = false;
};

// Parses argv; false (with a message in `error`) on an unknown option or a bad value.
bool parseOptions(int argc, const char* const* argv, Options& out, std::string& error);
std::string usage();

}  // namespace peaks::app
