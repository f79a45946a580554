// Writes the name headers of the game (pool slots, sounds, stored keys, notifications).
// Usage: namegen <strings.txt> <sounds.txt> <keys.txt> <notices.txt> <output dir>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/namegen/NameTables.h"

namespace fs = std::filesystem;

namespace {

// A table that cannot be opened is reported by its path, with the same wording readSlotFile uses
// for the slot list; parsing is left to readNames.
bool readTable(const std::string& path, bool allowPrefix, std::vector<names::Name>& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open";
        return false;
    }
    return names::readNames(in, path, allowPrefix, out, error);
}

// Binary mode keeps the line ends as they are in text, so no platform turns "\n" into CR LF.
bool writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: namegen <strings.txt> <sounds.txt> <keys.txt> <notices.txt> <output dir>\n";
        return 2;
    }
    std::map<int, poolslots::Slot> slots;
    std::vector<names::Name> sounds, keys, notices;
    std::string error;
    // The || chain stops at the first table that fails, so error describes that one. Only the keys
    // table is read with prefixes allowed, and only its header is given a prefix type name below.
    if (!poolslots::readSlotFile(argv[1], slots, error) || !readTable(argv[2], false, sounds, error) ||
        !readTable(argv[3], true, keys, error) || !readTable(argv[4], false, notices, error)) {
        std::cerr << "namegen: " << error << "\n";
        return 1;
    }
    const fs::path dir = argv[5];
    fs::create_directories(dir);
    // The four texts are built in memory before a file is opened, so a bad table leaves existing
    // headers untouched. A failed write can still leave the earlier headers already replaced.
    const std::pair<const char*, std::string> headers[] = {
        {"PoolNames.h", names::poolHeader(slots)},
        {"SoundNames.h", names::nameHeader(sounds, "sfx", "SoundName", "", true)},
        {"KeyNames.h", names::nameHeader(keys, "keys", "StoreKey", "StoreKeyPrefix")},
        {"NoticeNames.h", names::nameHeader(notices, "notice", "NoticeName")},
    };
    for (const auto& [file, text] : headers)
        if (!writeFile(dir / file, text)) {
            std::cerr << "namegen: cannot write " << (dir / file).string() << "\n";
            return 1;
        }
    return 0;
}
