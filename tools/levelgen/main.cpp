// Writes the level files 1..4600, scrambled, into the asset tree.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "LevelDesign.h"
#include "Layouts.h"
#include "cardgame/LevelFileFormat.h"

using namespace peaks::cardgame;

// Each level file is designed, scrambled and written before the next is begun, so a failure leaves
// the earlier levels on disk.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: levelgen <asset dir> <seed>\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    const std::vector<levelgen::Layout> catalog = levelgen::buildCatalog();

    // With an error code the call doesn't throw. A folder that is missing shows up below, when a
    // level file can't be opened.
    std::error_code ec;
    std::filesystem::create_directories(root / "exactly", ec);
    for (int level = 1; level <= kLevelFileCount; ++level) {
        std::string bytes = levelgen::designLevel(level, seed, catalog);
        // Changes the text in place, so it has to come before the write.
        scrambleLevelBytes(bytes);
        const std::filesystem::path path = root / levelFilePath(level);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A failed open leaves the stream bad too, so this one test covers both steps.
        if (!out) {
            std::cerr << "levelgen: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
