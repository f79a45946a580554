#pragma once
#include <string>
#include <vector>

namespace soundsynth {

struct PlayedName {
    std::string name;  // as a recipe names it
    int line = 0;
};

// The sound names a source file plays: the string literals inside playEffect(...) and
// playBackgroundMusic(...) calls, and those of constants whose name holds "Sound".
std::vector<PlayedName> playedNames(const std::string& source);

}  // namespace soundsynth
