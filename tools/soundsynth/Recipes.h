#pragma once
#include <string>
#include <vector>

namespace soundsynth {

struct Recipe {
    std::string name;   // as the code plays it, without ".ogg" (music names keep ".mp3")
    std::string voice;  // one of voiceNames()
    double hz = 0;
    int ms = 0;
    std::vector<int> notes;  // semitones above hz
    int line = 0;
};

// The voices a recipe may name.
const std::vector<std::string>& voiceNames();

// Reads the recipe table; false with a message naming the line on the first bad row.
bool readRecipes(const std::string& path, std::vector<Recipe>& out, std::string& error);

// Music is named "*.mp3" by the scenes; every other sound is an ".ogg" effect.
bool isMusic(const std::string& name);

// The file a recipe makes, relative to the asset dir: "computational/<name>.ogg" or ".mp3".
std::string outputFile(const Recipe& r);

}  // namespace soundsynth
