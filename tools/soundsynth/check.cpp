// Fails the build when the code plays a sound that the recipe table does not make.
//
//   soundcheck <recipes.txt> <stamp file> <source dir>...
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "PlayedNames.h"
#include "Recipes.h"

namespace fs = std::filesystem;
using namespace soundsynth;

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: soundcheck <recipes.txt> <stamp file> <source dir>...\n";
        return 2;
    }
    std::vector<Recipe> recipes;
    std::string error;
    if (!readRecipes(argv[1], recipes, error)) {
        std::cerr << "soundcheck: " << error << "\n";
        return 1;
    }
    std::set<std::string> made;
    for (const auto& r : recipes) made.insert(r.name);
    int missing = 0, played = 0;
    for (int a = 3; a < argc; ++a) {
        if (!fs::is_directory(argv[a])) continue;
        for (const auto& e : fs::recursive_directory_iterator(argv[a])) {
            const auto ext = e.path().extension();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            for (const auto& p : playedNames(text.str())) {
                ++played;
                if (made.count(p.name)) continue;
                std::cerr << e.path().string() << ":" << p.line << ": the sound \"" << p.name
                          << "\" has no row in " << argv[1] << "\n";
                ++missing;
            }
        }
    }
    if (missing) return 1;
    std::ofstream(argv[2]) << played << " played names, all made\n";
    return 0;
}
