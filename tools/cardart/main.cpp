// Writes the generated playing-card pictures as SVG sources for the art build.
// Usage: cardart <output dir>
// A file whose text did not change is left alone, so the art build redraws only what changed.
#include <filesystem>
#include <iostream>
#include <string>

#include "CardArt.h"
#include "WriteChanged.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: cardart <output dir>\n";
        return 2;
    }
    const fs::path dir = fs::path(argv[1]) / "costume";
    for (const auto& picture : cardart::cardPictures()) {
        const fs::path path = dir / (picture.name + ".svg");
        if (!writeChanged(path, picture.svg)) {
            std::cerr << "cardart: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
