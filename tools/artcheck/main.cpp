// Fails the build when a built layout, a particle file it nests, or a pool slot naming a picture
// asks for a picture that no sprite sheet holds and no file of the asset tree is, and when an SVG
// source under an art folder holds words (they belong in the layouts' translated text nodes).
//
//   artcheck <asset dir> <layout list> <pool slot list> <stamp file> [--art=<dir>]... <sheet frame list>...
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "Names.h"
#include "Words.h"
#include "tools/poolgen/PoolSlots.h"

namespace fs = std::filesystem;
using namespace artcheck;

namespace {

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::cerr << "usage: artcheck <asset dir> <layout list> <pool slot list> <stamp file> [--art=<dir>]... "
                     "<sheet frame list>...\n";
        return 2;
    }
    const fs::path assets = argv[1];
    std::set<std::string> frames;
    std::vector<fs::path> artDirs;
    for (int a = 5; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg.rfind("--art=", 0) == 0) {
            artDirs.emplace_back(arg.substr(6));
            continue;
        }
        std::istringstream list(read(argv[a]));
        for (std::string name, size; list >> name >> size;) frames.insert(name);
    }

    std::vector<Wanted> wanted;
    std::vector<std::string> particles;
    std::string error;
    std::istringstream layouts(read(argv[2]));
    for (std::string file; std::getline(layouts, file);) {
        if (file.empty()) continue;
        if (!layoutPictures(read(assets / file), file, wanted, particles, error)) {
            std::cerr << "artcheck: " << error << "\n";
            return 1;
        }
    }
    for (const auto& p : std::set<std::string>(particles.begin(), particles.end())) {
        if (!fs::exists(assets / p)) {
            std::cerr << "artcheck: the particle file " << p << " is missing\n";
            return 1;
        }
        const std::string texture = particleTexture(read(assets / p));
        if (!texture.empty()) wanted.push_back({texture, false, p});
    }
    std::map<int, std::string> slots;
    if (!poolslots::readSlotFile(argv[3], slots, error)) {
        std::cerr << "artcheck: " << error << "\n";
        return 1;
    }
    for (const auto& [slot, text] : slots)
        if (endsWith(text, ".png") || endsWith(text, ".jpg"))
            wanted.push_back({text, true, "pool slot " + std::to_string(slot)});

    int worded = 0;
    for (const fs::path& art : artDirs) {
        if (!fs::is_directory(art)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(art)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
            const std::string name = fs::relative(entry.path(), art).generic_string();
            const std::string why = wordsInPicture(read(entry.path()), name);
            if (why.empty()) continue;
            std::cerr << (art / name).generic_string() << ": words in a picture, " << why
                      << " (draw it without them and put the text in the layout as a text node)\n";
            ++worded;
        }
    }
    if (worded) {
        std::cerr << "artcheck: " << worded << " pictures hold words\n";
        return 1;
    }

    int missing = 0;
    for (const auto& w : wanted) {
        // A frame may also be a loose file; a file name is looked up as a file only.
        const bool found = (w.frame && frames.count(w.name)) || fs::is_regular_file(assets / w.name);
        if (found) continue;
        std::cerr << w.from << ": no picture \"" << w.name << "\" (draw it as assets/art/<sheet>/"
                  << fs::path(w.name).replace_extension(".svg").generic_string() << ")\n";
        ++missing;
    }
    if (missing) {
        std::cerr << "artcheck: " << missing << " pictures missing\n";
        return 1;
    }
    std::ofstream(argv[4]) << wanted.size() << " pictures named, all drawn\n";
    return 0;
}
