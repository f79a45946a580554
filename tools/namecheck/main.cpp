// Lists every name written as a literal in the game code (see LiteralScan.h) as file:line;
// exits 1 when there is any.
// Usage: namecheck <source root> <folder>...
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "tools/namecheck/LiteralScan.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: namecheck <source root> <folder>...\n";
        return 2;
    }
    const fs::path root = argv[1];
    std::vector<fs::path> files;
    for (int a = 2; a < argc; ++a) {
        const fs::path dir = root / argv[a];
        if (!fs::is_directory(dir)) continue;  // folders the game does not have yet
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            const auto ext = e.path().extension();
            if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(e.path());
        }
    }
    std::sort(files.begin(), files.end());
    int count = 0;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        for (const auto& f : namecheck::scan(text.str())) {
            std::cout << fs::relative(file, root).string() << ":" << f.line << ": " << f.what << "\n";
            ++count;
        }
    }
    if (count) std::cout << count << " names written as literals; use the generated names instead\n";
    return count ? 1 : 0;
}
