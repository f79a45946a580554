// Makes every sound of the recipe table into the asset tree.
//
//   soundsynth <recipes.txt> <asset dir> <stamp file>
//
// Effects are Ogg Vorbis; the music, named "*.mp3" by the scenes, is MP3. The stamp is written
// last, so a failed run is redone by the next build.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "Encode.h"
#include "Recipes.h"
#include "Voices.h"

namespace fs = std::filesystem;
using namespace soundsynth;

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: soundsynth <recipes.txt> <asset dir> <stamp file>\n";
        return 2;
    }
    std::vector<Recipe> recipes;
    std::string error;
    if (!readRecipes(argv[1], recipes, error)) {
        std::cerr << "soundsynth: " << error << "\n";
        return 1;
    }
    const fs::path assets = argv[2];
    for (const Recipe& r : recipes) {
        const fs::path out = assets / outputFile(r);
        fs::create_directories(out.parent_path());
        const auto samples = render(r);
        const bool ok = isMusic(r.name) ? writeMp3(out.string(), samples, kRate, error)
                                        : writeOgg(out.string(), samples, kRate, error);
        if (!ok) {
            std::cerr << "soundsynth: " << error << "\n";
            return 1;
        }
    }
    std::ofstream(argv[3]) << recipes.size() << " sounds\n";
    return 0;
}
