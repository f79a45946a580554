// Checks the skeleton and particle sources and copies them into the asset tree; fails when one is
// damaged or when game code names such a file that has no source.
//
//   effectbuild <source dir> <asset dir> <code source list> <stamp file> <sheet frame list>...
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "Effects.h"

namespace fs = std::filesystem;
using namespace effectbuild;

namespace {

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: effectbuild <source dir> <asset dir> <code source list> <stamp file> <sheet frame list>...\n";
        return 2;
    }
    const fs::path sources = argv[1], assets = argv[2];
    std::set<std::string> frames;
    for (int a = 5; a < argc; ++a) {
        std::istringstream list(read(argv[a]));
        // The lists hold pairs of words separated by white space. The size is read only to step
        // over it, and a last name without a size is not added.
        for (std::string name, size; list >> name >> size;) frames.insert(name);
    }
    std::set<std::string> present;
    if (fs::is_directory(sources)) {
        for (const auto& e : fs::recursive_directory_iterator(sources)) {
            if (!e.is_regular_file()) continue;
            // generic_string uses forward slashes on every platform, so the path compares equal to
            // the names written in code.
            const std::string rel = fs::relative(e.path(), sources).generic_string();
            const std::string text = read(e.path());
            const std::string ext = e.path().extension().string();
            std::string fault;
            // Files with other extensions are not checked, but they are still copied and counted
            // as present.
            if (ext == ".skel") fault = checkSkeleton(text, frames);
            else if (ext == ".plist") fault = checkParticles(text);
            if (!fault.empty()) {
                std::cerr << e.path().string() << ": " << fault << "\n";
                // The first damaged file ends the run; files visited before it may already have
                // been copied.
                return 1;
            }
            const fs::path out = assets / rel;
            fs::create_directories(out.parent_path());
            // An unchanged file is not rewritten, so its modification time stays the same for
            // later build steps.
            if (!fs::exists(out) || read(out) != text) std::ofstream(out, std::ios::binary) << text;
            present.insert(rel);
        }
    }
    int missing = 0;
    std::istringstream list(read(argv[3]));
    for (std::string file; std::getline(list, file);) {
        // Each line of the code source list is the path of one file to scan.
        if (file.empty()) continue;
        for (const std::string& name : namedEffects(read(file))) {
            if (present.count(name)) continue;
            std::cerr << file << ": names \"" << name << "\", which has no source (write it as " << sources.string() << "/"
                      << name << ")\n";
            // Missing names are counted rather than ending the run, so one run reports them all.
            ++missing;
        }
    }
    if (missing) return 1;
    // The stamp is written only after every check has passed, so a failed run leaves any earlier
    // stamp as it was.
    std::ofstream(argv[4]) << present.size() << " effect files\n";
    return 0;
}
