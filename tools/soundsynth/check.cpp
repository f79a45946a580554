// Fails the build when the code plays a sound that the recipe table does not make, or when a
// recipe makes a sound the name table does not know.
//
//   soundcheck <recipes.txt> <sound names.txt> <stamp file> <source dir>...
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "PlayedNames.h"
#include "Recipes.h"

namespace fs = std::filesystem;
using namespace soundsynth;

// Exits with 2 for too few arguments, 1 for a table that can't be read or for faults found, and 0
// otherwise. Faults are counted rather than returned at once, so one run reports them from both
// passes.
int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: soundcheck <recipes.txt> <sound names.txt> <stamp file> <source dir>...\n";
        return 2;
    }
    std::vector<Recipe> recipes;
    std::map<std::string, std::string> table;
    std::string error;
    // The || stops at the first failure, so error describes that one and the second table is not
    // read after it.
    if (!readRecipes(argv[1], recipes, error) || !readSoundNames(argv[2], table, error)) {
        std::cerr << "soundcheck: " << error << "\n";
        return 1;
    }
    // Both sets hold sound names, not identifiers; identifiers that share a name collapse into one
    // entry of known.
    std::set<std::string> made, known;
    for (const auto& [identifier, name] : table) known.insert(name);
    int faults = 0;
    for (const auto& r : recipes) {
        made.insert(r.name);
        if (known.count(r.name)) continue;
        std::cerr << argv[1] << ":" << r.line << ": \"" << r.name << "\" is not in " << argv[2] << "\n";
        ++faults;
    }
    int played = 0;
    for (int a = 4; a < argc; ++a) {
        if (!fs::is_directory(argv[a])) continue;
        for (const auto& e : fs::recursive_directory_iterator(argv[a])) {
            const auto ext = e.path().extension();
            // The match is exact: a file ending in ".hpp" or ".CPP" is not scanned.
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            for (const auto& p : playedNames(text.str())) {
                ++played;
                const auto it = table.find(p.identifier);
                // The end() test must come first, since it->second is invalid without a match. An
                // identifier missing from the table and one whose name has no recipe both fall
                // through to the same message.
                if (it != table.end() && made.count(it->second)) continue;
                std::cerr << e.path().string() << ":" << p.line << ": the sound sfx::" << p.identifier
                          << " has no row in " << argv[1] << "\n";
                ++faults;
            }
        }
    }
    // Returning here leaves the stamp file untouched, so it is rewritten only by a run without
    // faults.
    if (faults) return 1;
    std::ofstream(argv[3]) << played << " played names, all made\n";
    return 0;
}
