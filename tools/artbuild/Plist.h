#pragma once
#include <string>
#include <vector>

namespace artbuild {

struct PlacedFrame {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
};

// The sheet description in the usual format 2, frames sorted by name.
std::string sheetPlist(std::vector<PlacedFrame> frames, int width, int height, const std::string& textureName);

}  // namespace artbuild
