#pragma once
#include <string>
#include <vector>

namespace cardart {

// Card size in design pixels; the card layouts centre their overlays at (44.5, 67.5).
constexpr int kCardW = 89;
constexpr int kCardH = 135;

// One generated picture: its frame name in the sheet ("costume/..." without ".png") and its SVG text.
struct Picture {
    std::string name;
    std::string svg;
};

// Every picture the card nodes and card layouts take from the sprite sheet, in a fixed order.
std::vector<Picture> cardPictures();

}  // namespace cardart
