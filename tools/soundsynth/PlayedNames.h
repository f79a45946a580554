#pragma once
#include <map>
#include <string>
#include <vector>

namespace soundsynth {

struct PlayedName {
    std::string identifier;  // as the code writes it after "sfx::"
    int line = 0;
};

// The sounds a source file plays: every "sfx::<name>" it writes outside comments and literals.
std::vector<PlayedName> playedNames(const std::string& source);

// The sound-name table (one name a line, "#" comments): identifier to the recipe name it needs.
// A line with a "/" is a whole path; its recipe is named by the file name ("song.mp3").
bool readSoundNames(const std::string& path, std::map<std::string, std::string>& out, std::string& error);

}  // namespace soundsynth
