#pragma once
#include <string>
#include <vector>

#include "Canvas.h"

namespace cardart {

struct Frame {
    std::string name;
    Canvas picture;
};

struct Placement {
    int x, y, w, h;
};

struct SheetLayout {
    int width = 0, height = 0;
    std::vector<Placement> places;  // same order as the frames
};

// Shelf packing, tallest first, with a gap between frames so filtering never bleeds a neighbour in.
// Width and height are powers of two; false when the frames do not fit maxSide.
bool packFrames(const std::vector<Frame>& frames, int maxSide, SheetLayout& out);

bool writeSheetPng(const std::vector<Frame>& frames, const SheetLayout& layout, const std::string& path);
std::string sheetPlist(const std::vector<Frame>& frames, const SheetLayout& layout, const std::string& textureName);

}  // namespace cardart
