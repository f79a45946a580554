// Writes the merge item pictures as SVG sources for the art build.
// Usage: mergeart <output dir>
// A file whose text did not change is left alone, so the art build redraws only what changed.
#include <filesystem>
#include <iostream>

#include "MergeArt.h"
#include "../cardart/WriteChanged.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: mergeart <output dir>\n";
        return 2;
    }
    for (const auto& picture : mergeart::mergePictures()) {
        const fs::path path = fs::path(argv[1]) / (picture.name + ".svg");
        if (!writeChanged(path, picture.svg)) {
            std::cerr << "mergeart: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
